#pragma once
// Item lists for the kit's menu factories. The factories take their items
// as a variadic list or a vector; as the scenes have always written them,
// the list ends at the first null item (nullptr or NULL).

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/menu/MenuItem.h"
#include "kit/ZelListEnd.h"

namespace kit_detail {

template <class T>
concept MenuItemArg = ListEnd<T> || std::is_convertible_v<T, engine::MenuItem*>;

// The items before the first null.
inline std::vector<engine::MenuItem*> itemsUpToNull(std::vector<engine::MenuItem*> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == nullptr) {
            items.resize(i);
            break;
        }
    }
    return items;
}

template <MenuItemArg... Items>
std::vector<engine::MenuItem*> itemsUpToNull(Items... items) {
    return itemsUpToNull(std::vector<engine::MenuItem*>{listItem<engine::MenuItem*>(items)...});
}

}  // namespace kit_detail
