#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace engine {

// A manager with one instance, reached through T::instance. A second copy destroys its own node.
template <class T>
class SingleInstance : public Component {
public:
    static inline T* instance = nullptr;

    ~SingleInstance() override {
        if (registered_ == this) {
            instance = nullptr;
            registered_ = nullptr;
        }
    }

protected:
    // Call first in Awake; false means this copy is a duplicate and is going away.
    bool RegisterInstance() {
        if (registered_ != nullptr && registered_ != this) {
            node().Destroy();
            return false;
        }
        registered_ = this;
        instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline SingleInstance* registered_ = nullptr;  // compared in the destructor, where T is gone
};

}  // namespace engine
