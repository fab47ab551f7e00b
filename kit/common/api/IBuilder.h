#pragma once

namespace Oskavel::Common::Api {

// IBuilder<> is the marker every builder carries; IBuilder<T> builds a T.
template <class T = void>
class IBuilder;

template <>
class IBuilder<void> {
 public:
  virtual ~IBuilder() = default;
};

template <class T>
class IBuilder : public IBuilder<> {
 public:
  virtual T Build() = 0;
};

}  // namespace Oskavel::Common::Api
