#pragma once

namespace Stagor::Factory {

// Makes new members of type T.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T* Create() = 0;
};

}  // namespace Stagor::Factory
