#pragma once
// The end of the kit's null-terminated lists. The scenes end them with
// nullptr or with NULL; in C++ NULL is an integer constant of its own type
// (long here), so that type is taken as a list end too. Any value of it
// ends the list, since a template cannot tell NULL from another long.

#include <cstddef>
#include <type_traits>

namespace kit_detail {

template <class T>
concept ListEnd = std::is_same_v<std::decay_t<T>, std::nullptr_t> ||
                  (std::is_integral_v<decltype(NULL)> && std::is_same_v<std::decay_t<T>, decltype(NULL)>);

// One list element as a P: the pointer itself, or null for a list end.
template <class P, class T>
P listItem(T item) {
    if constexpr (std::is_integral_v<std::decay_t<T>>)
        return nullptr;
    else
        return static_cast<P>(item);
}

}  // namespace kit_detail
