/*
 * Pushes SDL events into the queue of a window and checks what comes out: pointer samples in drawn
 * pixels, back key changes, full-screen toggles and the end of the pump. SetUp opens the display
 * and installs observers on the event system that record into pointers and keys. Pump then empties
 * the queue through the window and steps the engine, after which a test compares the recordings.
 * The last test follows a click through to the operation of a button instead.
 */
#include "platform/input/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::RawPointer;
using platform::Window;

namespace {

// A real window on SDL's dummy video driver: events are put into SDL's queue as the
// platform would, and the window's pump has to turn them into event system samples.
class WindowTest : public ::testing::Test {
 protected:
  // The driver name must be set before OpenDisplay, since SDL reads it when its video part starts.
  // A failed ASSERT in here makes googletest skip the test body, so the tests can rely on window
  // being set.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::RendererOptions o;
    o.headless = false;
    o.vsync = false;
    o.width = 640;
    o.height = 360;
    std::string error;
    ASSERT_NE(engine->OpenDisplay(o, &error), nullptr) << error;
    window = engine->GetWindow();
    ASSERT_NE(window, nullptr);
    // Pumping first moves pending platform events into SDL's queue, so that the flush removes them
    // too. Left there, they would turn up in the exact list that the listener test compares.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what making the window queued
    // The observers write into the fixture through this, and the recordings keep growing until a
    // test clears them.
    platform::EventSystem::Of(*engine).SetInputObserver([this](const RawPointer& p) { pointers.push_back(p); },
                                                        [this](int key, bool down) {
                                                          keys.push_back({key, down});
                                                        });
  }
  // Pumps what was pushed and lets the event system take it in.
  bool Pump() {
    // The result is kept while the engine still steps, so a frame runs even when the pump has
    // reported a closed window.
    bool open = window->PumpEvents();
    engine->Step();
    return open;
  }
  // SDL copies the event, so the address of the parameter is enough. The result is 1 only when the
  // event was queued; 0 means that a filter dropped it. A failed ASSERT leaves just this function,
  // not the calling test.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // SDL_TOUCH_MOUSEID in which marks a mouse event that SDL made from a touch. The state is set to
  // agree with the type.
  static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // x and y are fractions of the window from 0 to 1, as SDL reports touches, whereas mouse events
  // use window points.
  static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
  }
  // repeat marks the further key-down events that arrive while a key is held.
  static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    return e;
  }

  testing_support::TestEngine engine;
  Window* window = nullptr;
  std::vector<RawPointer> pointers;
  std::vector<std::pair<int, bool>> keys;
};

// expected is read only when taken is true; rows for ignored events leave it empty.
struct PointerCase {
  const char* what;
  SDL_Event event;
  bool taken;
  RawPointer expected;
};

TEST_F(WindowTest, MouseAndTouchBecomePointerSamplesInDrawnPixels) {
  // Twice as many pixels as points, as on a high-density screen.
  window->SetPixelSize([] { return Window::Size{1280, 720}; });
  // The window is 640 x 360 points and 1280 x 720 pixels, so mouse positions double: (100, 50)
  // becomes (200, 100). Touch fractions are multiplied by the pixel size: (0.5, 0.25) becomes
  // (640, 180). SDL can report one touch a second time as a mouse event, and taking both would
  // give two samples for one finger.
  const PointerCase cases[] = {
      {"left press", Button(SDL_MOUSEBUTTONDOWN, 100, 50), true, {RawPointer::Phase::Down, 200, 100, false, 0}},
      {"mouse move", Motion(120, 60), true, {RawPointer::Phase::Move, 240, 120, false, 0}},
      {"left release", Button(SDL_MOUSEBUTTONUP, 130, 70), true, {RawPointer::Phase::Up, 260, 140, false, 0}},
      {"right press", Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), false, {}},
      {"press copied from a touch", Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false, {}},
      {"move copied from a touch", Motion(10, 10, SDL_TOUCH_MOUSEID), false, {}},
      {"finger down", Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7), true, {RawPointer::Phase::Down, 640, 180, true, 7}},
      {"finger move", Finger(SDL_FINGERMOTION, 0.75f, 0.5f, 7), true, {RawPointer::Phase::Move, 960, 360, true, 7}},
      {"finger up", Finger(SDL_FINGERUP, 1.0f, 1.0f, 7), true, {RawPointer::Phase::Up, 1280, 720, true, 7}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, so that the count below covers this event alone.
    pointers.clear();
    Push(c.event);
    EXPECT_TRUE(Pump());
    if (!c.taken) {
      EXPECT_TRUE(pointers.empty());
      continue;
    }
    // ASSERT rather than EXPECT, because front() on an empty vector is undefined.
    ASSERT_EQ(pointers.size(), 1u);
    const RawPointer& p = pointers.front();
    EXPECT_EQ(p.phase, c.expected.phase);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_EQ(p.touch, c.expected.touch);
    EXPECT_EQ(p.finger, c.expected.finger);
  }
}

TEST_F(WindowTest, EscapeAndThePhoneBackButtonAreTheBackKeyAndF11TogglesFullScreen) {
  const int back = static_cast<int>(platform::KeyCode::Back);
  // fullscreen is the state after the event and carries over from row to row, so the order of the
  // F11 rows matters: on, still on during the repeat, then off.
  struct Case {
    const char* what;
    SDL_Event event;
    std::vector<std::pair<int, bool>> keys;
    bool fullscreen;
  } cases[] = {
      {"escape down", Key(SDL_KEYDOWN, SDLK_ESCAPE), {{back, true}}, false},
      {"escape held (repeat)", Key(SDL_KEYDOWN, SDLK_ESCAPE, true), {}, false},
      {"escape up", Key(SDL_KEYUP, SDLK_ESCAPE), {{back, false}}, false},
      {"back button down", Key(SDL_KEYDOWN, SDLK_AC_BACK), {{back, true}}, false},
      {"back button up", Key(SDL_KEYUP, SDLK_AC_BACK), {{back, false}}, false},
      {"another key", Key(SDL_KEYDOWN, SDLK_a), {}, false},
      {"F11", Key(SDL_KEYDOWN, SDLK_F11), {}, true},
      {"F11 held (repeat)", Key(SDL_KEYDOWN, SDLK_F11, true), {}, true},
      {"F11 again", Key(SDL_KEYDOWN, SDLK_F11), {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keys.clear();
    Push(c.event);
    EXPECT_TRUE(Pump());
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(window->Fullscreen(), c.fullscreen);
  }
}

TEST_F(WindowTest, ListenersSeeEveryEventAndClosingTheWindowEndsThePump) {
  std::vector<Uint32> seen;
  // The event arrives as an untyped pointer and has to be cast back to SDL_Event.
  window->AddEventListener([&](const void* e) { seen.push_back(static_cast<const SDL_Event*>(e)->type); });
  Push(Key(SDL_KEYDOWN, SDLK_F1));
  Push(Motion(5, 5));
  EXPECT_TRUE(Pump());
  // The exact comparison also fixes the order: the listener is called in the order of the queue.
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_MOUSEMOTION}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // SDL_QUIT makes PumpEvents return false, which is how the caller learns that the window was
  // closed.
  EXPECT_FALSE(Pump());
}

// The whole path: a click on the window reaches the button under it, through the
// renderer's game area and the event system.
TEST_F(WindowTest, AClickOnTheWindowPressesTheButtonUnderIt) {
  // SetUp neither registers Probe nor loads a scene, so this test does both, in that order.
  testing_support::RegisterProbe();
  engine.WriteScene("Ui", R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
    { "id": "log", "name": "Log", "components": [ {"type": "Probe", "label": "none"} ] },
    { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
      { "name": "Left", "position": [-400, 0], "components": [ {"type": "RectTransform", "size": [200, 200]},
          {"type": "Image"}, {"type": "Button", "onClick": [
            {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "left"} ]} ] } ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Ui"));
  engine->Step();
  // 640 x 360 window: the layout's (-400, 0) is 200 pixels left of the centre.
  Push(Button(SDL_MOUSEBUTTONDOWN, 120, 180));
  // The press is at the centre of Left: the button covers layout x from -500 to -300, which at
  // half size is pixels 70 to 170, and pixels 130 to 230 in y.
  EXPECT_TRUE(Pump());
  Push(Button(SDL_MOUSEBUTTONUP, 120, 180));
  EXPECT_TRUE(Pump());
  auto* log = platform::SceneObject::Find("Log").GetComponent<testing_support::Probe>();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->label, "left");
}

}  // namespace
