#pragma once
#include "engine/assets/Asset.h"
#include "framework/Factory/IFactory.h"

namespace Stagor::Factory {

// A factory as a data asset.
template <class T>
class FactorySO : public engine::Asset, public IFactory<T> {
public:
    T* Create() override = 0;
};

}  // namespace Stagor::Factory
