#pragma once
// A window made the first time it is reached, not with its owner: nothing
// the user sees depends on when a hidden window is built, and the program
// starts without building the windows nobody has asked for yet. Reaching it
// through * or -> makes it; Made() tells whether it is there without making it.
#include <functional>
#include <memory>
#include <utility>

namespace tw::forms {

template <typename T>
class Lazy {
public:
    explicit Lazy(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}

    T& operator*() {
        if (!made_) made_ = make_();
        return *made_;
    }
    T* operator->() { return &**this; }
    // Null until it is first reached.
    T* Made() const { return made_.get(); }

private:
    std::function<std::unique_ptr<T>()> make_;
    std::unique_ptr<T> made_;
};

}  // namespace tw::forms
