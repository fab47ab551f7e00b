/*
 * Tests how ConditionResult picks between two callables or two commands by asking a condition.
 * Each branch appends a mark to a log, so the string shows what ran. The branch not chosen may be
 * null; a null chosen branch throws NullReferenceError and nothing runs in its place.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/common/NullReferenceError.h"
#include "kit/common/api/ICommand.h"
#include "kit/common/api/ICondition.h"
#include "kit/common/impl/ConditionResult.h"

namespace {

using Oskavel::Common::NullReferenceError;
using Oskavel::Common::Api::ICommand;
using Oskavel::Common::Api::ICondition;
using Oskavel::Common::Impl::ConditionResult;

class Fixed : public ICondition {
 public:
  explicit Fixed(bool answer) : _answer(answer) {}
  bool Check() const override { return _answer; }

 private:
  bool _answer;
};

// Keeps a reference to the caller's log, which must outlive the command. Undo writes '-', so an
// unwanted undo would spoil the expected text.
class Note : public ICommand {
 public:
  Note(std::string& log, char mark) : _log(log), _mark(mark) {}
  void Execute() override { _log += _mark; }
  void Undo() override { _log += '-'; }

 private:
  std::string& _log;
  char _mark;
};

TEST(ConditionResultTest, RunsTheActionMatchingTheCondition) {
  // Both answers are tried, each with a fresh log, so a branch that ran in addition would show as
  // a second letter.
  for (const bool answer : {true, false}) {
    std::string log;
    ConditionResult().Result(
        Fixed(answer), [&] { log += 'T'; }, [&] { log += 'F'; });
    EXPECT_EQ(log, answer ? "T" : "F");
  }
}

TEST(ConditionResultTest, ExecutesTheCommandMatchingTheCondition) {
  for (const bool answer : {true, false}) {
    std::string log;
    Note onTrue(log, 'T'), onFalse(log, 'F');
    ConditionResult().Result(Fixed(answer), &onTrue, &onFalse);
    EXPECT_EQ(log, answer ? "T" : "F");
  }
}

TEST(ConditionResultTest, OnlyTheChosenBranchMustBePresent) {
  std::string log;
  Note note(log, 'x');
  const ConditionResult result;

  // Each of these three calls leaves out the branch that is not chosen, on either side and for
  // callables as well as commands.
  result.Result(
      Fixed(true), [&] { log += 'a'; }, nullptr);
  result.Result(Fixed(false), nullptr, [&] { log += 'b'; });
  result.Result(Fixed(true), &note, nullptr);
  EXPECT_EQ(log, "abx");

  // The other branch is present and would log '!', so the unchanged log at the end shows that it
  // is not used as a fallback.
  EXPECT_THROW(result.Result(Fixed(true), nullptr, [&] { log += '!'; }), NullReferenceError);
  EXPECT_THROW(result.Result(
                   Fixed(false), [&] { log += '!'; }, nullptr),
               NullReferenceError);
  // The same rule for commands: note is there, but the false answer selects the null one.
  EXPECT_THROW(result.Result(Fixed(false), &note, nullptr), NullReferenceError);
  EXPECT_EQ(log, "abx");
}

}  // namespace
