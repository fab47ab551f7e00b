/*
 * Turns the object tree into a flat list of world-space quads sorted from back to front, and finds
 * the topmost touch target in such a list. Build walks the active objects from parent to child,
 * handing transform, opacity, canvas, clipping and press effects down by value, then lets the
 * added sources append their items before sorting. HitTest reads the sorted list backwards, so
 * touches follow the same order as drawing.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/media/ParticleSystem.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelPicture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// A function-local static exists from its first use, so a source can be added whatever the
// initialisation order of other files.
std::vector<DrawList::Source>& Sources() {
  static std::vector<DrawList::Source> s;
  return s;
}

// An object's world transform, worked out once per object per build from its parent's:
// p -> x * ax + y * ay + z * az + origin.
struct Affine {
  Vec3 ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1}, origin;
  Vec3 Linear(const Vec3& v) const { return ax * v.x + ay * v.y + az * v.z; }
  Vec3 Apply(const Vec3& v) const { return Linear(v) + origin; }
  // Composes a child's local transform onto this one: scale first, then rotation, then the
  // parent's axes. With a parent at x = 1 scaled by 2, a child at local x = 3 lands at 2 * 3 + 1 =
  // 7.
  Affine Then(const Transform& t) const {
    const Quaternion r = Quaternion::FromEuler(t.LocalEulerAngles());
    const Vec3 s = t.LocalScale();
    Affine a;
    a.ax = Linear(r.Rotate({s.x, 0, 0}));
    a.ay = Linear(r.Rotate({0, s.y, 0}));
    a.az = Linear(r.Rotate({0, 0, s.z}));
    a.origin = Apply(t.LocalPosition());
    return a;
  }
};

// A pressed control's shrink about a fixed world point, applied to the corners of the control and
// everything below it.
struct Squeeze {
  Vec3 centre;
  float factor;
};

// What an object inherits from those above it. It is passed by value, so a change made for one
// subtree never reaches its siblings.
struct State {
  float alpha = 1;
  bool blocked = false;
  const Canvas* canvas = nullptr;
  std::size_t canvasTree = 0;
  float canvasDepth = 0;
  std::vector<Squeeze> squeezes;
  Affine parent;         // the world transform above the object
  bool clipped = false;  // below a scroll view: the world rectangle it shows
  float clipLeft = 0, clipBottom = 0, clipRight = 0, clipTop = 0;
};

// What a component's type does for the draw list, worked out once per type: most
// components are none of these, and a failed dynamic_cast is not free.
enum Role : unsigned {
  kGroup = 1,
  kCanvas = 2,
  kRect = 4,
  kSelectable = 8,
  kDraws = 16,
  kScroll = 32,
};

// Tests the dynamic type once and caches the answer under it. The bits combine, since a type may
// match several of the casts.
unsigned RolesOf(const Component& c) {
  static std::unordered_map<const std::type_info*, unsigned> known;
  const std::type_info* type = &typeid(c);
  if (auto it = known.find(type); it != known.end()) return it->second;
  auto* p = const_cast<Component*>(&c);
  unsigned r = 0;
  if (dynamic_cast<CanvasGroup*>(p)) r |= kGroup;
  if (dynamic_cast<Canvas*>(p)) r |= kCanvas;
  if (dynamic_cast<RectTransform*>(p)) r |= kRect;
  if (dynamic_cast<Selectable*>(p)) r |= kSelectable;
  if (dynamic_cast<ScrollRect*>(p)) r |= kScroll;
  if (dynamic_cast<Image*>(p) || dynamic_cast<PixelPicture*>(p) || dynamic_cast<Text*>(p) ||
      dynamic_cast<SpriteRenderer*>(p) || dynamic_cast<ParticleSystem*>(p) || dynamic_cast<BoxCollider2D*>(p))
    r |= kDraws;
  known.emplace(type, r);
  return r;
}

class Collector {
 public:
  Collector(const Camera* cam, std::vector<DrawItem>& out) : out_(out) {
    // Without a camera, depths are measured from z = -10, where the main camera normally sits.
    camZ_ = cam ? cam->GetTransform().Position().z : -10.0f;
  }

  // Emits the items of one object and then its children. Groups, canvas, rectangle and press
  // effects are gathered first because the object's own items already depend on them. An inactive
  // object drops its whole subtree.
  void Visit(const detail::ObjectNode& n, State s) {
    if (!n.activeInHierarchy) return;
    // Numbers objects in visiting order, parents before children, which later breaks ties so that
    // children draw over their parents.
    std::size_t tree = ++counter_;
    // The cast is unchecked: the first component of every node must be its Transform.
    const Transform& tr = static_cast<const Transform&>(*n.components[0]);
    const Affine t = s.parent.Then(tr);
    unsigned roles = 0;
    for (const auto& c : n.components) roles |= RolesOf(*c);
    for (const auto& c : n.components) {
      // The roles are those of the whole object, so this leaves on the first pass when there is no
      // group or canvas and saves the casts.
      if (!(roles & (kGroup | kCanvas))) break;
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->IsEnabled()) {
        // Opacity multiplies down the tree: a 0.5 group inside a 0.5 group draws at 0.25. The
        // blocked flag is only ever set, so an inner group cannot turn touches back on.
        s.alpha *= g->alpha;
        if (!g->blocksRaycasts) s.blocked = true;
      }
      // Only the outermost enabled canvas counts; one nested below it does not change the sort
      // keys.
      if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->IsEnabled() && !s.canvas) {
        s.canvas = cv;
        s.canvasTree = tree;
        s.canvasDepth = t.origin.z - camZ_;
      }
    }
    const RectTransform* rect = nullptr;
    for (const auto& c : n.components)
      if (!(roles & kRect)) break;
      else if (auto* r = dynamic_cast<RectTransform*>(c.get())) rect = r;
    for (const auto& c : n.components)
      if (!(roles & kSelectable)) break;
      else if (auto* sel = dynamic_cast<Selectable*>(c.get()); sel && sel->IsEnabled() && sel->IsPressed())
        s.squeezes.push_back({t.Apply(RectCentre(rect)), sel->pressedScale});

    // Each component takes the first branch that fits. A sprite renderer or particle system
    // without a sprite yields nothing.
    for (const auto& c : n.components) {
      if (!(RolesOf(*c) & kDraws) || !c->IsEnabled()) continue;
      if (auto* img = dynamic_cast<Image*>(c.get())) {
        DrawItem d = Ui(n, t, rect, s, tree, DrawItem::Kind::Image);
        d.component = img;
        d.sprite = img->sprite;
        d.color = img->color;
        d.color.a *= s.alpha * img->AlphaMultiplier();
        d.touchTarget = img->raycastTarget;
        // The corners serve for touches too, so fitting also narrows the touch area to the visible
        // picture.
        if (img->preserveAspect && img->sprite) FitAspect(d, img->sprite);
        Dim(n, d);
        Finish(d, s);
      } else if (auto* pic = dynamic_cast<PixelPicture*>(c.get())) {
        DrawItem d = Ui(n, t, rect, s, tree, DrawItem::Kind::Picture);
        d.component = c.get();
        d.color = pic->PictureColor();
        d.color.a *= s.alpha;
        d.touchTarget = pic->PictureTouchTarget();
        Finish(d, s);
      } else if (auto* txt = dynamic_cast<Text*>(c.get())) {
        DrawItem d = Ui(n, t, rect, s, tree, DrawItem::Kind::Text);
        d.component = txt;
        d.color = txt->color;
        d.color.a *= s.alpha;
        d.touchTarget = txt->raycastTarget;
        Finish(d, s);
      } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get()); sr && sr->sprite) {
        DrawItem d;
        d.kind = DrawItem::Kind::Sprite;
        d.node = &n;
        d.component = sr;
        d.sprite = sr->sprite;
        d.color = sr->color;
        d.color.a *= s.alpha;
        d.flipX = sr->flipX;
        d.flipY = sr->flipY;
        Vec2 ws = sr->sprite.WorldSize();
        // The sprite is centred on the object's origin.
        Box(d, t, {-ws.x / 2, -ws.y / 2}, {ws.x / 2, ws.y / 2});
        d.layer = DrawList::LayerIndex(sr->sortingLayer);
        d.order = sr->sortingOrder;
        d.depth = t.origin.z - camZ_;
        d.tree = tree;
        Finish(d, s);
      } else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && ps->sprite) {
        // Particle positions are used as world coordinates, without the object's transform; only
        // the inherited opacity and the state applied in Finish affect them.
        for (const auto& p : ps->Particles()) {
          DrawItem d;
          d.kind = DrawItem::Kind::Particle;
          d.node = &n;
          d.component = ps;
          d.sprite = ps->sprite;
          d.color = {p.color.r * ps->color.r, p.color.g * ps->color.g, p.color.b * ps->color.b,
                     p.color.a * ps->color.a * s.alpha};
          // A square of the particle's size, turned by its rotation about z.
          float h = p.size / 2, rad = p.rotation * 3.14159265f / 180.0f;
          // Half the side times cosine and sine. Size 2 at 0 degrees gives cs = 1, sn = 0 and
          // corners (-1,-1), (1,-1), (1,1), (-1,1); at 90 degrees the first corner moves to
          // (1,-1), a counterclockwise turn.
          float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
          Vec3 c0 = p.position;
          d.corners = {c0 + Vec3{-cs + sn, -sn - cs, 0}, c0 + Vec3{cs + sn, sn - cs, 0}, c0 + Vec3{cs - sn, sn + cs, 0},
                       c0 + Vec3{-cs - sn, -sn + cs, 0}};
          d.layer = DrawList::LayerIndex(ps->sortingLayer);
          d.order = ps->sortingOrder;
          d.depth = p.position.z - camZ_;
          d.tree = tree;
          Finish(d, s);
        }
      } else if (auto* bc = dynamic_cast<BoxCollider2D*>(c.get())) {
        DrawItem d;
        d.kind = DrawItem::Kind::Collider;
        d.node = &n;
        d.component = bc;
        Vec2 lo{bc->offset.x - bc->size.x / 2, bc->offset.y - bc->size.y / 2};
        Vec2 hi{bc->offset.x + bc->size.x / 2, bc->offset.y + bc->size.y / 2};
        Box(d, t, lo, hi);
        d.touchTarget = true;
        d.depth = t.origin.z - camZ_;
        d.tree = tree;
        d.layer = DrawList::LayerIndex("Default");
        // Sharing the sprite's layer and order makes touches reach the object that is drawn on
        // top.
        if (auto* r = static_cast<SpriteRenderer*>(FindOn<SpriteRenderer>(n))) {
          d.layer = DrawList::LayerIndex(r->sortingLayer);
          d.order = r->sortingOrder;
        }
        Finish(d, s);
      }
    }
    // Done after the object's own items, so a scroll view clips what is below it but not its own
    // graphics.
    if (roles & kScroll) ClipToView(n, t, rect, s);
    s.parent = t;
    for (const auto& child : n.children) Visit(*child, s);
  }

 private:
  template <class T>
  static Component* FindOn(const detail::ObjectNode& n) {
    for (const auto& c : n.components)
      if (dynamic_cast<T*>(c.get())) return c.get();
    return nullptr;
  }

  // What lies below a scroll view shows only inside the view's rectangle (within any
  // view above it), so that scrolled-away content neither shows nor takes touches.
  static void ClipToView(const detail::ObjectNode& n, const Affine& t, const RectTransform* rect, State& s) {
    if (!rect) return;
    bool enabled = false;
    for (const auto& c : n.components)
      if (dynamic_cast<ScrollRect*>(c.get()) && c->IsEnabled()) enabled = true;
    if (!enabled) return;
    const Vec2 size = rect->SizeDelta(), pivot = rect->Pivot();
    const Vec3 a = t.Apply({-pivot.x * size.x, -pivot.y * size.y, 0});
    const Vec3 b = t.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y, 0});
    // Negative scale can swap the two corners, so the bounds are sorted.
    float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    // Nested views show only their overlap.
    if (s.clipped) {
      left = std::max(left, s.clipLeft);
      right = std::min(right, s.clipRight);
      bottom = std::max(bottom, s.clipBottom);
      top = std::min(top, s.clipTop);
    }
    s.clipped = true;
    s.clipLeft = left;
    // If the views do not overlap, say left 5 and right 3, the right edge becomes 5: an empty
    // rectangle rather than an inverted one.
    s.clipRight = std::max(left, right);
    s.clipBottom = bottom;
    s.clipTop = std::max(bottom, top);
  }

  // The centre relative to the pivot, in layout units: size 100x40 with pivot (0, 0) gives (50,
  // 20), and a central pivot gives zero.
  static Vec3 RectCentre(const RectTransform* r) {
    if (!r) return {};
    Vec2 s = r->SizeDelta(), p = r->Pivot();
    return {(0.5f - p.x) * s.x, (0.5f - p.y) * s.y, 0};
  }

  static void Box(DrawItem& d, const Affine& t, Vec2 lo, Vec2 hi) {
    d.corners = {t.Apply({lo.x, lo.y, 0}), t.Apply({hi.x, lo.y, 0}), t.Apply({hi.x, hi.y, 0}),
                 t.Apply({lo.x, hi.y, 0})};
  }

  // Makes the quad and sort keys shared by images, pictures and texts. Without a RectTransform the
  // box is 100x100 around the origin.
  DrawItem Ui(const detail::ObjectNode& n, const Affine& t, const RectTransform* rect, const State& s, std::size_t tree,
              DrawItem::Kind kind) {
    DrawItem d;
    d.kind = kind;
    d.node = &n;
    Vec2 size = rect ? rect->SizeDelta() : Vec2{100, 100};
    Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
    Box(d, t, {-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
    Vec3 across = d.corners[1] - d.corners[0];
    // A width of 100 layout units spanning 2 world units gives 0.02. A zero width cannot be
    // divided by, so the length of the y axis stands in.
    d.worldPerLayout = size.x != 0 ? across.Length() / size.x : t.ay.Length();
    if (s.canvas) {
      // Everything under a canvas takes the canvas's own keys, so an element's z does not affect
      // sorting; sub keeps the elements in visiting order.
      d.layer = DrawList::LayerIndex("Default");
      d.order = s.canvas->sortingOrder;
      d.depth = s.canvasDepth;
      d.tree = s.canvasTree;
      d.sub = tree;
    } else {
      d.depth = t.origin.z - camZ_;
      d.tree = tree;
    }
    return d;
  }

  // Shrinks the quad about its centre to the sprite's proportions, never enlarging it. A 50x50
  // sprite in a 200x100 box gives fx = (100 * 50 / 50) / 200 = 0.5, hence 100x100.
  static void FitAspect(DrawItem& d, const Sprite& sprite) {
    float sw = static_cast<float>(sprite.PixelWidth()), sh = static_cast<float>(sprite.PixelHeight());
    if (sw <= 0 || sh <= 0) return;
    Vec3 right = d.corners[1] - d.corners[0], up = d.corners[3] - d.corners[0];
    float w = right.Length(), h = up.Length();
    if (w <= 0 || h <= 0) return;
    float fx = 1, fy = 1;
    if (w / h > sw / sh) fx = (h * sw / sh) / w;
    else fy = (w * sh / sw) / h;
    Vec3 c = (d.corners[0] + d.corners[2]) * 0.5f;
    for (auto& p : d.corners) {
      Vec3 v = p - c;
      // Split v into its along-right and along-up parts and shrink each.
      Vec3 rn = right / w, un = up / h;
      float a = v.x * rn.x + v.y * rn.y + v.z * rn.z, b = v.x * un.x + v.y * un.y + v.z * un.z;
      p = c + rn * (a * fx) + un * (b * fy);
    }
  }

  // A button that cannot be pressed is shown dimmed.
  static void Dim(const detail::ObjectNode& n, DrawItem& d) {
    for (const auto& c : n.components)
      if (auto* sel = dynamic_cast<Selectable*>(c.get()); sel && sel->IsEnabled() && !sel->IsInteractable()) {
        d.color.r *= 0.78f;
        d.color.g *= 0.78f;
        d.color.b *= 0.78f;
        d.color.a *= 0.6f;
      }
  }

  // Must be the last step for an item, since the list receives a copy. Squeezes run from the
  // outermost control inwards: with centre 10 and factor 0.9, a corner at 12 moves to 11.8.
  void Finish(DrawItem& d, const State& s) {
    d.blocked = s.blocked;
    if (s.clipped) {
      d.clipped = true;
      d.clipLeft = s.clipLeft;
      d.clipBottom = s.clipBottom;
      d.clipRight = s.clipRight;
      d.clipTop = s.clipTop;
    }
    for (const auto& q : s.squeezes)
      for (auto& p : d.corners) p = q.centre + (p - q.centre) * q.factor;
    out_.push_back(d);
  }

  std::vector<DrawItem>& out_;
  float camZ_ = -10;
  std::size_t counter_ = 0;
};

}  // namespace

// Any other name, "Default" included, is layer 0, between background and foreground.
int DrawList::LayerIndex(const std::string& name) {
  if (name == "Background") return -1;
  if (name == "Foreground") return 1;
  if (name == "Particle") return 2;
  return 0;
}

// Sources stay until ClearSources and run on each Build in the order they were added.
void DrawList::AddSource(Source source) { Sources().push_back(std::move(source)); }
void DrawList::ClearSources() { Sources().clear(); }

std::vector<DrawItem> DrawList::Build(const detail::World& world, const Camera* camera) {
  std::vector<DrawItem> items;
  // One collector serves all the roots, so its numbering runs on and persistent objects come after
  // scene objects on equal keys.
  Collector c(camera, items);
  for (const auto& s : world.Scenes())
    for (const auto& r : s.roots) c.Visit(*r, State{});
  for (const auto& r : world.PersistentRoots()) c.Visit(*r, State{});
  // Items a source leaves at tree 0 sort ahead of collected ones with equal layer, order and
  // depth, because the collector counts from 1.
  for (const auto& src : Sources()) src(items, camera);
  // Stable, because particles of one system at the same depth have equal keys and must keep the
  // order they were added in.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Greater depth is farther from the camera, so it comes first and is drawn over.
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.tree != b.tree) return a.tree < b.tree;
    return a.sub < b.sub;
  });
  return items;
}

bool DrawList::Inside(const DrawItem& d, const Vec3& p) {
  // Inside the convex quad when on the same side of all four edges.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec3& a = d.corners[static_cast<std::size_t>(i)];
    const Vec3& b = d.corners[static_cast<std::size_t>((i + 1) % 4)];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    // A point on an edge line decides nothing there, so points on the border count as inside.
    // Either winding works, which covers mirrored quads.
    if (s == 0) continue;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  // No sign at all means a quad collapsed to a point or line, which cannot be hit.
  return sign != 0;
}

std::vector<DrawItem> DrawList::Build(const Camera* camera) { return Build(Engine::Current().GetWorld(), camera); }

// Returns the topmost hit, or an empty handle. The items hold plain node pointers, so the nodes
// must still exist when the list is used.
SceneObject DrawList::HitTest(const std::vector<DrawItem>& items, const Vec3& world) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // Skipped items do not stop the search, so a touch passes through a blocked group to what lies
    // behind it.
    if (!it->touchTarget || it->blocked || !it->node) continue;
    if (!Inside(*it, world)) continue;
    if (it->clipped &&
        (world.x < it->clipLeft || world.x > it->clipRight || world.y < it->clipBottom || world.y > it->clipTop))
      continue;
    // The node is looked up again by id to obtain an owning pointer for the handle; if that fails,
    // the search goes on behind it.
    auto n = it->node->world ? it->node->world->NodeById(it->node->id) : nullptr;
    if (n) return detail::Access::Handle(n);
  }
  return {};
}

}  // namespace platform
