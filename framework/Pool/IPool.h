#pragma once

namespace Stagor::Pool {

// Hands out spare members and takes them back.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Prewarm(int num) = 0;
    virtual T* Request() = 0;
    virtual void Return(T* member) = 0;
};

}  // namespace Stagor::Pool
