#pragma once
// Engine arrays as the kit makes them; holding an object retains it.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/storage/Array.h"
#include "kit/ZelListEnd.h"

class ZelArray : public engine::Array {
public:
    // Autoreleased, holding first and the objects after it up to the first
    // null (nullptr or NULL); null when first is null.
    template <class... Rest>
        requires((kit_detail::ListEnd<Rest> || std::is_convertible_v<Rest, engine::Ref*>) && ...)
    static ZelArray* setObjects(engine::Ref* first, Rest... rest) {
        return fromList({first, kit_detail::listItem<engine::Ref*>(rest)...});
    }
    // An empty autoreleased array.
    static ZelArray* create();

    void setObject(engine::Ref* object) { addObject(object); }
    int fetchObjectCount() const { return static_cast<int>(count()); }
    // Null for an index outside the array.
    engine::Ref* fetchObject(int index) const {
        return index < 0 ? nullptr : getObjectAtIndex(static_cast<std::size_t>(index));
    }

    ZelArray() = default;

private:
    static ZelArray* fromList(const std::vector<engine::Ref*>& objects);
};
