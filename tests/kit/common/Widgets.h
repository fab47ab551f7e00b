#pragma once
// A small service with a null class and two candidates, for the factory tests.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "kit/common/impl/DefaultFactoryBase.h"
#include "kit/common/TypeName.h"
#include "platform/registry/ClassRegistry.h"

namespace widgets {

struct IWidget {
  virtual ~IWidget() = default;
  virtual std::string Name() const = 0;
};

// Builds only without arguments: a factory that passes any breaks it.
struct NullWidget : IWidget {
  std::string Name() const override { return "Null"; }
};

// "A" when built without arguments, "A(x)" when built with the string x.
template <char Letter>
struct LetterWidget : IWidget {
  LetterWidget() = default;
  explicit LetterWidget(std::string a) : arg(std::move(a)) {}
  std::string Name() const override { return std::string(1, Letter) + (arg.empty() ? "" : "(" + arg + ")"); }
  std::string arg;
};
using WidgetA = LetterWidget<'A'>;
using WidgetB = LetterWidget<'B'>;

// A widget class whose construction yields no object.
struct HollowWidget : IWidget {
  std::string Name() const override { return "Hollow"; }
};

class WidgetFactory : public Oskavel::Common::Impl::DefaultFactoryBase<IWidget> {
 public:
  explicit WidgetFactory(const platform::ClassRegistry& registry)
      : DefaultFactoryBase(registry), nullWidget_(KeyOf(Oskavel::Common::TypeName::SimpleName<NullWidget>())) {}
  std::string GetNullIdentifier() const override { return nullWidget_; }

 private:
  std::string nullWidget_;
};

enum class W { Null, A, B, Hollow };

inline void Register(platform::ClassRegistry& registry, platform::ClassModule& m, W w) {
  using platform::Ctor;
  switch (w) {
    case W::Null:
      registry.Class<NullWidget, IWidget>(m, "Widgets.NullWidget", Ctor<>{});
      break;
    case W::A:
      registry.Class<WidgetA, IWidget>(m, "Widgets.WidgetA", Ctor<>{}, Ctor<std::string>{});
      break;
    case W::B:
      registry.Class<WidgetB, IWidget>(m, "Widgets.WidgetB", Ctor<>{}, Ctor<std::string>{});
      break;
    case W::Hollow:
      registry.Class<HollowWidget, IWidget>(m, "Widgets.HollowWidget")
          .AddConstructor([](const std::vector<std::any>&, std::shared_ptr<void>& out) {
            out = nullptr;
            return true;
          });
      break;
  }
}

// A registry holding the IWidget interface and then the given classes, in order.
inline std::unique_ptr<platform::ClassRegistry> RegistryWith(const std::vector<W>& classes) {
  auto registry = std::make_unique<platform::ClassRegistry>();
  auto& m = registry->AddModule("Widgets");
  registry->Interface<IWidget>(m, "Widgets.IWidget");
  for (W w : classes) Register(*registry, m, w);
  return registry;
}

}  // namespace widgets
