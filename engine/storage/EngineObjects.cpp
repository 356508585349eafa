/*
 * Implements the counted containers: creators return autoreleased objects, and lookups answer a
 * miss with null or a shared null value.
 */
#include "engine/storage/Array.h"
#include "engine/storage/Dictionary.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/String.h"

namespace engine {

String* String::create(const std::string& text) { return createAutoreleased<String>(text); }

Array* Array::create() { return createAutoreleased<Array>(); }

void Array::addObject(Ref* object) {
    // Duplicates are kept, each entry holding its own reference.
    if (object != nullptr) objects_.emplace_back(object);
}

Ref* Array::getObjectAtIndex(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

Ref* Array::getLastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }

bool Array::containsObject(const Ref* object) const {
    for (const auto& o : objects_)
        if (o.get() == object) return true;
    return false;
}

void Array::removeObjectAtIndex(std::size_t index) {
    // An index past the end is ignored; later objects move down by one.
    if (index < objects_.size()) objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
}

Dictionary* Dictionary::create() { return createAutoreleased<Dictionary>(); }

Dictionary* Dictionary::createWithContentsOfFile(const std::string& nameOrPath) {
    return createAutoreleased<Dictionary>(loadPropertyListDictionary(nameOrPath));
}

const Value& Dictionary::valueForKey(const std::string& key) const {
    // The function returns a reference, so a miss needs a value that outlives the call.
    static const Value kNull;
    auto it = values_.find(key);
    return it != values_.end() ? it->second : kNull;
}

}  // namespace engine
