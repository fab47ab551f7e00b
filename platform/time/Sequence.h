#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// A timed sequence: a C++20 coroutine that a component starts and the engine advances
// once a frame, after the delayed calls. Inside one:
//   co_await WaitSeconds{0.5f};      // game time
//   co_await WaitRealSeconds{1};     // real time
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};
//   co_await OtherSequence();        // runs it to its end first
// A sequence first runs on the frame after it was started, and ends with its owner.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // The outermost sequence keeps what the innermost running one waits for.
    promise_type* root = this;
    Handle leaf;
    std::function<bool()> ready;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.root->leaf = Handle::from_address(p.continuation.address());
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Resumes the innermost running part when what it waits for holds. Returns false
  // once the sequence has ended; a failure inside it is rethrown here.
  bool Advance();

  // Awaiting a sequence runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& pp = parent.promise();
    auto& cp = handle_.promise();
    cp.continuation = parent;
    cp.root = pp.root;
    cp.root->leaf = handle_;
    cp.root->ready = nullptr;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace sequence_detail {
double GameTimeNow();
double RealTimeNow();
long long FrameNow();

template <class P>
void Wait(std::coroutine_handle<P> h, std::function<bool()> ready) {
  auto* root = h.promise().root;
  root->leaf = Sequence::Handle::from_address(h.address());
  root->ready = std::move(ready);
}
}  // namespace sequence_detail

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    double until = sequence_detail::GameTimeNow() + seconds;
    sequence_detail::Wait(h, [until] { return sequence_detail::GameTimeNow() >= until - 1e-6; });
  }
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    double until = sequence_detail::RealTimeNow() + seconds;
    sequence_detail::Wait(h, [until] { return sequence_detail::RealTimeNow() >= until - 1e-6; });
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    long long frame = sequence_detail::FrameNow();
    sequence_detail::Wait(h, [frame] { return sequence_detail::FrameNow() > frame; });
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle h) const { sequence_detail::Wait(h, condition); }
  void await_resume() const noexcept {}
};

}  // namespace platform
