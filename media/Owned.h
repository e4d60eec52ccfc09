#pragma once
#include <cstddef>
#include <memory>
#include <utility>

// A picture, font, sample, animation or movie its holder owns: freed by reset() or when the holder
// goes. It reads like the plain pointer it replaces (tests for null, ->, passing it where a T* is
// wanted), so a slot only ever holds what it owns and nothing is freed twice or forgotten.
template <typename T> class Owned {
  public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    explicit Owned(T* object) : object(object) {}
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned& operator=(std::nullptr_t) {
        object.reset();
        return *this;
    }

    operator T*() const { return object.get(); }
    T* operator->() const { return object.get(); }
    T& operator*() const { return *object; }
    T* get() const { return object.get(); }

    // Frees what is held and takes `replacement` (nothing by default).
    void reset(T* replacement = nullptr) { object.reset(replacement); }
    // An Owned handed to reset() would pass its pointer and then free it: assign it instead.
    void reset(Owned&&) = delete;
    // Hands what is held to the caller, who frees it.
    [[nodiscard]] T* release() { return object.release(); }

    friend void swap(Owned& a, Owned& b) noexcept { std::swap(a.object, b.object); }

  private:
    std::unique_ptr<T> object;
};

// Makes the object a slot holds when it is empty, and answers it.
template <typename T> T* MakeIfEmpty(Owned<T>& slot) {
    if (!slot) slot.reset(new T);
    return slot;
}
