/*
 * Checks that type names use dots between namespaces, and that the simple name drops the outer
 * type's namespace but keeps those inside template arguments.
 */
#include "kit/common/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

namespace Some::Place {
struct Thing {};
template <class T>
struct Box {};
}  // namespace Some::Place

namespace {

using Oskavel::Common::TypeName;

TEST(TypeNameTest, NamesJoinNamespacesWithDots) {
  EXPECT_EQ(TypeName::FullName<Some::Place::Thing>(), "Some.Place.Thing");
  EXPECT_EQ(TypeName::SimpleName<Some::Place::Thing>(), "Thing");
  EXPECT_EQ(TypeName::SimpleName<Some::Place::Box<Some::Place::Thing>>(), "Box<Some.Place.Thing>");
}

}  // namespace
