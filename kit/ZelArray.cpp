/*
 * Makes autoreleased arrays; a list is copied in order up to its first null, and a null first
 * object gives no array.
 */
#include "kit/ZelArray.h"

ZelArray* ZelArray::create() { return engine::createAutoreleased<ZelArray>(); }

ZelArray* ZelArray::fromList(const std::vector<engine::Ref*>& objects) {
    if (objects.empty() || objects.front() == nullptr) return nullptr;
    ZelArray* array = create();
    if (array == nullptr) return nullptr;
    for (engine::Ref* o : objects) {
        if (o == nullptr) break;
        array->addObject(o);
    }
    return array;
}
