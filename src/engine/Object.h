// Object: the base of everything with identity in the scene tree (game objects and components).
// Each object owns a slot in the handle table; a Handle<T> (id plus generation) reads as gone
// once the object is destroyed, so references across the tree never dangle.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// The process-wide slot table behind handles. Main thread only.
class HandleTable {
public:
    struct Id {
        uint32_t slot = 0;  // 0 is never used: a default Id is "none"
        uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };
    static Id acquire(Object* object);
    static void release(Id id);
    static Object* resolve(Id id);
    static size_t liveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeSlots();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    HandleTable::Id handleId() const { return id_; }
    // Unique per object for the life of the process (never reused, unlike slots).
    uint64_t instanceId() const { return instanceId_; }

protected:
    std::string name_;

private:
    HandleTable::Id id_;
    uint64_t instanceId_;
};

// A weak reference. Reads as null once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(const T* object) {  // NOLINT: implicit from a live pointer, like an engine reference
        if (object) id_ = static_cast<const Object*>(object)->handleId();
    }
    template <class U>
    Handle(const Handle<U>& other) : id_(other.id()) {  // NOLINT: upcast
        static_assert(std::is_base_of_v<T, U>);
    }
    T* get() const { return static_cast<T*>(HandleTable::resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { id_ = {}; }
    HandleTable::Id id() const { return id_; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }

private:
    HandleTable::Id id_;
};

}  // namespace engine
