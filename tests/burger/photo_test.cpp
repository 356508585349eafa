#include "tests/burger/BurgerFixture.h"
