#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Owns what the start-up builds and destroys it in the reverse order it was made, so that an
// object may hold on to anything made before it for its whole life, whatever order the
// start-up's handles are declared in.
class OwnershipStack final {
public:
    OwnershipStack() = default;
    ~OwnershipStack() { Clear(); }
    OwnershipStack(const OwnershipStack&) = delete;
    OwnershipStack& operator=(const OwnershipStack&) = delete;

    // Makes a `T` on top of the stack.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        return *Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Takes `object` on top of the stack; nothing (and nullptr returned) for nullptr.
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        T* adopted = object.get();
        if (adopted != nullptr) entries.push_back(std::make_unique<Held<T>>(std::move(object)));
        return adopted;
    }
    std::size_t Size() const { return entries.size(); }
    // Destroys everything, the newest first.
    void Clear() {
        while (!entries.empty()) entries.pop_back();
    }

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <class T>
    struct Held final : Entry {
        explicit Held(std::unique_ptr<T> object) : object(std::move(object)) {}
        std::unique_ptr<T> object;
    };

    std::vector<std::unique_ptr<Entry>> entries;
};

}  // namespace game
