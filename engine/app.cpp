/*
 * Advances the whole engine one frame at a time: the clock moves first, then input, updates,
 * delayed calls and routines, animations and deferred destruction run in that order. Objects live
 * in two trees, a scene root emptied before a scene is built and a persistent root that survives.
 * Destroy requests and mid-frame scene changes are queued until the frame's last step, so pointers
 * gathered earlier in the frame stay valid. Flags on each component record which lifecycle hooks
 * have run, and awaiters reach the clock and the running routine through the current-app pointer.
 */
#include "engine/app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unordered_set>

#include "engine/anim/animator.h"
#include "engine/widgets.h"

namespace engine {

namespace {
App* g_current = nullptr;
constexpr float kDragThreshold = 10;  // canvas units before a press becomes a drag
}  // namespace

// ---- Random -----------------------------------------------------------------

Random::Random()
    : engine_(uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count())), seeded_(false) {}

// A bound of 1 or less returns 0 without drawing, so it leaves the seeded sequence where it was.
int Random::Range(int bound) {
  if (bound <= 1) return 0;
  std::uniform_int_distribution<int> d(0, bound - 1);
  return d(engine_);
}

// With a fixed seed this consumes one draw, so the order of NewGenerator and Range calls decides
// what every later draw returns.
std::mt19937 Random::NewGenerator() {
  if (seeded_) return std::mt19937(uint32_t(engine_()));
  return std::mt19937(uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

// ---- Awaiters -----------------------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // Returning a handle resumes it directly, so a finished inner routine passes control to the one
  // awaiting it. With no continuation, the no-op handle lets resume() return to ResumeTask.
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

void Wait::await_suspend(std::coroutine_handle<> h) const {
  App* app = App::Current();
  app->SuspendCurrentRoutineUntil(app->nowMicros() + int64_t(seconds * 1e6 + 0.5), h);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
  App* app = App::Current();
  // One microsecond past the current clock is not yet due in this frame's RunTimers, so the
  // routine continues in a later frame even if it waits during input or updates.
  app->SuspendCurrentRoutineUntil(app->nowMicros() + 1, h);
}

// ---- App --------------------------------------------------------------------

App::App(std::unique_ptr<Platform> platform, Resources resources, std::optional<uint64_t> seed)
    : platform_(std::move(platform)), resources_(std::move(resources)), random_(seed ? Random(*seed) : Random()) {
  audio_ = std::make_unique<Audio>(platform_->audio(), resources_);
  sceneRoot_ = std::make_unique<Object>("Canvas");
  sceneRoot_->app_ = this;
  sceneRoot_->rect.sizeDelta = {kCanvasWidth, kCanvasHeight};
  persistentRoot_ = std::make_unique<Object>("Persistent");
  persistentRoot_->app_ = this;
  persistentRoot_->rect.sizeDelta = {kCanvasWidth, kCanvasHeight};
  g_current = this;
}

App::~App() {
  // Tear down in an orderly way: hooks first, then memory.
  g_current = this;
  for (Object* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    std::vector<Object*> kids;
    for (auto& c : root->children_) kids.push_back(c.get());
    for (Object* k : kids) DestroyNow(k);
  }
  tasks_.clear();
  invokes_.clear();
  if (g_current == this) g_current = nullptr;
}

App* App::Current() { return g_current; }

void App::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void App::LoadScene(const std::string& name) {
  if (!scenes_.count(name)) {
    LogWarning("unknown scene \"" + name + "\"");
    return;
  }
  // Building at once would free objects whose code may be running. Only one name is kept, so the
  // last request of a frame wins.
  if (inFrame_)
    pendingScene_ = name;
  else
    BuildScene(name);
}

void App::BuildScene(const std::string& name) {
  g_current = this;
  std::vector<Object*> kids;
  for (auto& c : sceneRoot_->children_) kids.push_back(c.get());
  for (Object* k : kids) DestroyNow(k);
  // While building_ is set, attaching components or activating objects triggers no hooks. The
  // builder can therefore wire up the whole tree before the first Awake, which AwakeTree runs
  // afterwards. The persistent tree is walked too, for anything the builder put there.
  building_ = true;
  scenes_[name](*this, *sceneRoot_);
  building_ = false;
  sceneName_ = name;
  AwakeTree(*sceneRoot_);
  AwakeTree(*persistentRoot_);
}

void App::DontDestroyOnLoad(Object& o) {
  if (o.parent_ == persistentRoot_.get()) return;
  o.SetParent(persistentRoot_.get());
}

// ---- Lifecycle --------------------------------------------------------------

void App::AwakeTree(Object& root) {
  if (building_ || !root.activeInHierarchy()) return;
  // Awake and enable object by object, parents first.
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->active_ || o->destroyRequested_) continue;
    // Components may be added by Awake: iterate by index.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // The flag is set before the call so that a nested walk, started when Awake activates
      // something, cannot wake the component twice.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (!o->active_ || !o->activeInHierarchy()) break;  // Awake deactivated it
      if (!c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    }
    if (!o->activeInHierarchy()) continue;
    // Pushed in reverse because the stack pops the last entry first: children A, B go in as B, A,
    // and A's whole subtree wakes before B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
}

void App::ComponentAttached(Component* c) {
  if (building_ || !c->owner_->activeInHierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  if (c->owner_->activeInHierarchy() && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void App::ObjectActivated(Object* o) {
  if (building_) return;
  AwakeTree(*o);
}

void App::ObjectDeactivated(Object* o) {
  if (building_) return;
  std::vector<Object*> stack{o};
  while (!stack.empty()) {
    Object* cur = stack.back();
    stack.pop_back();
    // Only enabledCalled_ is cleared. awoken_ stays set, so a later activation runs OnEnable again
    // but not Awake. Children that are inactive themselves are skipped.
    for (auto& c : cur->components_)
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    for (auto& ch : cur->children_)
      if (ch->active_) stack.push_back(ch.get());
  }
  // Routines stop with their object, while delayed calls stay queued until cancelled or destroyed.
  StopRoutinesIn(o);
  if (pointer_.pressTarget && (pointer_.pressTarget == o || pointer_.pressTarget->IsDescendantOf(o))) {
    if (auto* b = pointer_.pressTarget->GetComponent<Button>()) b->SetPressed(false);
  }
}

void App::RequestDestroy(Object* o) { pendingDestroy_.push_back(o); }

// Clears the pointer targets inside the subtree, so that a later move or release does not follow a
// pointer to a freed object.
void App::ForgetObject(Object* o) {
  auto inside = [&](Object* x) { return x && (x == o || x->IsDescendantOf(o)); };
  if (inside(pointer_.pressTarget)) pointer_.pressTarget = nullptr;
  if (inside(pointer_.dragTarget)) pointer_.dragTarget = nullptr;
}

void App::DestroyNow(Object* o) {
  std::vector<Object*> all;
  o->CollectForDestroy(all);
  // The whole subtree is marked before any hook runs, so a hook that activates one of these
  // objects cannot wake it again.
  for (Object* x : all) x->destroyRequested_ = true;
  ForgetObject(o);
  for (Object* x : all) {
    for (auto& c : x->components_) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      CancelInvokes(c.get(), nullptr);
      StopRoutinesOf(c.get());
    }
  }
  // Drop the tasks and pending destroys that point into the subtree.
  std::unordered_set<Object*> dead(all.begin(), all.end());
  // A descendant may have its own request queued. Left in the list, it would be a dangling pointer
  // in the next round of FinishFrame.
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [&](Object* x) { return dead.count(x) > 0; }),
                        pendingDestroy_.end());
  if (Object* p = o->parent_) {
    auto& s = p->children_;
    auto it = std::find_if(s.begin(), s.end(), [&](auto& u) { return u.get() == o; });
    if (it != s.end()) {
      // Taken out of the parent's list first, so the list is already consistent when destructors
      // run. A root has no parent and is not freed here.
      std::unique_ptr<Object> doomed = std::move(*it);
      s.erase(it);
      // Tasks of destroyed components are freed before their owners.
      tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                  [&](auto& t) { return t.get() != runningTask_ && t->cancelled; }),
                   tasks_.end());
      doomed.reset();
    }
  }
}

// ---- Delayed calls ----------------------------------------------------------

void App::AddInvoke(Component* owner, const std::string& name, int64_t due, std::function<void()> fn) {
  invokes_.push_back({owner, name, due, ++invokeSeq_, std::move(fn)});
}

void App::CancelInvokes(Component* owner, const std::string* name) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const InvokeEntry& e) { return e.owner == owner && (!name || e.name == *name); }),
                 invokes_.end());
}

bool App::HasInvoke(const Component* owner, const std::string& name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeEntry& e) { return e.owner == owner && e.name == name; });
}

// ---- Routines ---------------------------------------------------------------

uint64_t App::AddRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto task = std::make_unique<RoutineTask>();
  task->id = ++routineSeq_;
  task->owner = owner;
  task->resumePoint = routine.handleForStart();
  task->root = std::move(routine);
  RoutineTask* raw = task.get();
  tasks_.push_back(std::move(task));
  uint64_t id = raw->id;
  // The first stretch runs now, before the caller receives the id. The list may grow meanwhile,
  // but raw stays valid because each task has its own allocation. Ids start at 1, leaving 0 to
  // mean that nothing was started.
  ResumeTask(*raw);
  return id;
}

void App::ResumeTask(RoutineTask& t) {
  // A routine can start another, so the outer task is restored afterwards. waiting is cleared
  // before resuming because the body may set it again at its next wait.
  RoutineTask* previous = runningTask_;
  runningTask_ = &t;
  t.waiting = false;
  t.resumePoint.resume();
  runningTask_ = previous;
  if (t.root.done()) t.cancelled = true;
}

void App::SuspendCurrentRoutineUntil(int64_t due, std::coroutine_handle<> h) {
  if (!runningTask_) {
    LogWarning("a routine waited outside a started routine");
    return;
  }
  // The handle is that of the innermost waiting routine, not necessarily the task's root. Resuming
  // it continues exactly there, and its end then leads back to the routine that awaited it.
  runningTask_->resumePoint = h;
  runningTask_->due = due;
  runningTask_->waiting = true;
}

// Stopping only marks the task, so a routine may stop itself; its frame is freed by a later
// cleanup.
void App::StopRoutine(uint64_t id) {
  for (auto& t : tasks_)
    if (t->id == id) t->cancelled = true;
}

void App::StopRoutinesOf(Component* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->cancelled = true;
}

void App::StopRoutinesIn(Object* subtree) {
  for (auto& t : tasks_) {
    Object* o = t->owner->owner_;
    if (o == subtree || o->IsDescendantOf(subtree)) t->cancelled = true;
  }
}

void App::CleanupTasks() {
  // The running task is spared even when cancelled, since freeing it would destroy a coroutine
  // frame that is still executing.
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [&](auto& t) { return t.get() != runningTask_ && t->cancelled; }),
               tasks_.end());
}

// ---- Frame ------------------------------------------------------------------

void App::Tick(float dt) {
  g_current = this;
  inFrame_ = true;
  // Rounds to the nearest microsecond: a dt of 1/60 s adds 16667.
  now_ += int64_t(dt * 1e6 + 0.5);
  ++frame_;
  DispatchInput();
  RunUpdates(dt);
  RunTimers();
  RunAnimations(dt);
  FinishFrame();
  inFrame_ = false;
}

void App::DispatchInput() {
  input_.keysThisFrame_ = std::move(input_.pendingKeys_);
  input_.pendingKeys_.clear();
  // The queue is moved out first, so events added by a handler wait for the next frame.
  auto events = std::move(input_.pendingPointer_);
  input_.pendingPointer_.clear();
  if (events.empty()) return;
  RunLayout();
  for (const PointerEvent& e : events) {
    // The UI follows one pointer; extra touches never reach it (so the
    // game's switching multi-touch off always holds).
    if (e.pointerId != 0) continue;
    switch (e.kind) {
      case PointerEvent::Press: PointerPress(e.position); break;
      case PointerEvent::Move: PointerMove(e.position); break;
      case PointerEvent::Release: PointerRelease(e.position); break;
      case PointerEvent::Wheel: PointerWheel(e.position, e.wheel); break;
    }
  }
}

namespace {
Object* FindUp(Object* o, auto&& pred) {
  for (; o; o = o->parent())
    if (pred(o)) return o;
  return nullptr;
}
// A button counts even when it is not interactable, so it absorbs the press instead of letting a
// parent take it.
Object* PressHandlerOf(Object* hit) {
  return FindUp(hit, [](Object* o) {
    if (o->GetComponent<Button>()) return true;
    auto* ph = o->GetComponent<PointerHandler>();
    return ph && (ph->onPress || ph->onRelease);
  });
}
// Searched separately from the press handler: for a button inside a scroll view, the button takes
// the press and the scroll view the drag.
Object* DragHandlerOf(Object* hit) {
  return FindUp(hit, [](Object* o) {
    auto* ph = o->GetComponent<PointerHandler>();
    return (ph && ph->onDrag) || o->GetComponent<ScrollView>() != nullptr;
  });
}
}  // namespace

void App::PointerPress(Vec2 p) {
  Object* hit = RaycastAt(p);
  pointer_ = {};
  pointer_.down = true;
  pointer_.pressPos = pointer_.lastPos = p;
  pointer_.pressTarget = PressHandlerOf(hit);
  pointer_.dragTarget = DragHandlerOf(hit);
  pointer_.eligibleForClick = true;
  if (Object* t = pointer_.pressTarget) {
    if (auto* b = t->GetComponent<Button>(); b && b->IsInteractable()) b->SetPressed(true);
    if (auto* ph = t->GetComponent<PointerHandler>(); ph && ph->onPress) ph->onPress(p);
  }
}

void App::PointerMove(Vec2 p) {
  if (!pointer_.down) return;
  Vec2 delta = p - pointer_.lastPos;
  pointer_.lastPos = p;
  Object* d = pointer_.dragTarget;
  if (!d) return;
  if (!pointer_.dragging) {
    // Small jitter is not a drag. With a press at y 100 and moves to 106 and then 112, the first
    // does nothing and the second starts the drag with a delta of 12, not 6, so the content
    // catches up with the pointer.
    if ((p - pointer_.pressPos).Length() < kDragThreshold) return;
    pointer_.dragging = true;
    delta = p - pointer_.pressPos;
    // When another object takes the drag, the press target loses its click. An object that takes
    // both can still be clicked.
    if (d != pointer_.pressTarget && pointer_.pressTarget) {
      if (auto* b = pointer_.pressTarget->GetComponent<Button>()) b->SetPressed(false);
      pointer_.eligibleForClick = false;
    }
    if (auto* sv = d->GetComponent<ScrollView>()) sv->BeginDrag();
  }
  if (auto* ph = d->GetComponent<PointerHandler>(); ph && ph->onDrag)
    ph->onDrag(p);
  else if (auto* sv = d->GetComponent<ScrollView>())
    sv->Drag(delta.y, 1.0f / 60);
}

void App::PointerRelease(Vec2 p) {
  if (!pointer_.down) return;
  pointer_.down = false;
  Object* t = pointer_.pressTarget;
  Object* d = pointer_.dragTarget;
  if (t) {
    auto* b = t->GetComponent<Button>();
    if (b) b->SetPressed(false);
    if (auto* ph = t->GetComponent<PointerHandler>(); ph && ph->onRelease) ph->onRelease(p);
    // Tested again at the release point: sliding off the button cancels the click, while ending on
    // one of its children, such as a label, still counts.
    Object* hit = RaycastAt(p);
    bool over = hit && (hit == t || hit->IsDescendantOf(t));
    if (b && pointer_.eligibleForClick && over && t->activeInHierarchy() && b->IsInteractable()) b->Click();
  }
  if (d && pointer_.dragging && d != t) {
    if (auto* ph = d->GetComponent<PointerHandler>(); ph && ph->onRelease) ph->onRelease(p);
    if (auto* sv = d->GetComponent<ScrollView>()) sv->EndDrag();
  }
  pointer_ = {};
}

void App::PointerWheel(Vec2 p, float amount) {
  Object* hit = RaycastAt(p);
  if (Object* s = FindUp(hit, [](Object* o) { return o->GetComponent<ScrollView>() != nullptr; }))
    s->GetComponent<ScrollView>()->ScrollBy(-amount * s->GetComponent<ScrollView>()->scrollSensitivity);
}

namespace {
// Searches depth first, last sibling first and children before their parent, so the latest in tree
// order wins. A group that does not block raycasts hides its whole subtree from the search, and a
// scroll view rejects points outside its own rectangle, even over content that extends past it.
Object* RaycastTree(Object* o, Vec2 p) {
  if (!o->activeSelf() || o->destroyed()) return nullptr;
  if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return nullptr;
  if (o->GetComponent<ScrollView>() && !o->WorldRect().Contains(p)) return nullptr;
  const auto& kids = o->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Object* hit = RaycastTree(it->get(), p)) return hit;
  for (auto& c : o->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) {
      Rect r = o->WorldRect();
      if (r.w > 0.5f && r.h > 0.5f && r.Contains(p)) return o;
    }
  return nullptr;
}
}  // namespace

Object* App::RaycastAt(Vec2 p) const {
  // Nothing outside the canvas can be touched (the letterbox, or objects
  // parked off screen).
  if (!Rect{0, 0, kCanvasWidth, kCanvasHeight}.Contains(p)) return nullptr;
  if (Object* hit = RaycastTree(persistentRoot_.get(), p)) return hit;
  return RaycastTree(sceneRoot_.get(), p);
}

void App::RunLayout() {
  std::function<void(Object*)> visit = [&](Object* o) {
    if (!o->activeSelf()) return;
    // Children come first, so nested groups are arranged before the group that contains them.
    for (auto& c : o->children_) visit(c.get());
    for (auto& c : o->components_)
      if (auto* l = dynamic_cast<LayoutGroup*>(c.get())) l->Arrange();
  };
  visit(sceneRoot_.get());
  visit(persistentRoot_.get());
}

void App::RunUpdates(float dt) {
  struct Entry {
    int order;
    size_t index;
    Component* c;
  };
  std::vector<Entry> list;
  std::function<void(Object*)> collect = [&](Object* o) {
    if (!o->active_ || o->destroyRequested_) return;
    for (auto& c : o->components_) list.push_back({c->updateOrder, list.size(), c.get()});
    for (auto& ch : o->children_) collect(ch.get());
  };
  collect(sceneRoot_.get());
  collect(persistentRoot_.get());
  // Stability keeps tree order among equals: components A, B, C with orders 0, -1, 0 run as B, A,
  // C.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  // Checked again before each call, because an earlier hook may have deactivated the object or
  // asked for its destruction since the list was gathered.
  auto alive = [](Component* c) {
    return c->awoken_ && !c->owner_->destroyRequested_ && c->owner_->activeInHierarchy();
  };
  // Every Start in the list runs before the first Update, so an Update can rely on what other
  // components set up in Start.
  for (auto& e : list)
    if (alive(e.c) && !e.c->started_) {
      e.c->started_ = true;
      e.c->Start();
    }
  for (auto& e : list)
    if (alive(e.c) && e.c->started_) e.c->Update(dt);
}

void App::RunTimers() {
  // Delayed calls that were due when this phase began, earliest first.
  uint64_t seqLimit = invokeSeq_;
  // Rescanned from the beginning after each call, because the call may add or cancel entries. The
  // sequence limit holds back new ones: a zero-delay call that re-arms itself runs once per frame
  // instead of looping forever.
  for (;;) {
    auto best = invokes_.end();
    for (auto it = invokes_.begin(); it != invokes_.end(); ++it)
      if (it->due <= now_ && it->seq <= seqLimit &&
          (best == invokes_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)))
        best = it;
    if (best == invokes_.end()) break;
    // Moved out and erased before it runs, since the callback may change invokes_ and invalidate
    // the iterator.
    auto fn = std::move(best->fn);
    invokes_.erase(best);
    fn();
  }
  // Routines whose wait is over, in the order they were started.
  uint64_t idLimit = routineSeq_;
  // Walked by index because a resumed routine can append tasks. Those have ids above the limit and
  // wait for the next frame.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->id > idLimit || t->cancelled || !t->waiting || t->due > now_) continue;
    ResumeTask(*t);
  }
  CleanupTasks();
}

void App::RunAnimations(float dt) {
  std::function<void(Object*)> visit = [&](Object* o) {
    if (!o->active_ || o->destroyRequested_) return;
    for (auto& c : o->components_) {
      if (auto* a = dynamic_cast<Animator*>(c.get()))
        a->Advance(dt);
      else if (auto* g = dynamic_cast<Graphic*>(c.get()))
        g->AdvanceTint(dt);
      else if (auto* p = dynamic_cast<ParticleEffect*>(c.get()))
        p->Advance(dt);
    }
    for (size_t i = 0; i < o->children_.size(); ++i) visit(o->children_[i].get());
  };
  visit(sceneRoot_.get());
  visit(persistentRoot_.get());
}

void App::FinishFrame() {
  // Repeats because destroy hooks may request further destruction.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // Only the topmost of nested requests is destroyed (it takes the rest);
    // decide before anything is freed.
    std::unordered_set<Object*> requested(batch.begin(), batch.end());
    std::vector<Object*> roots;
    for (Object* o : batch) {
      bool covered = false;
      // If a panel and a button inside it are both requested, the button is covered by the panel
      // and only the panel becomes a root. Destroying both would touch the button after it was
      // freed.
      for (Object* a = o->parent_; a && !covered; a = a->parent_) covered = requested.count(a) > 0;
      if (!covered && std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
    }
    for (Object* o : roots) DestroyNow(o);
  }
  CleanupTasks();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    // Turned off for the build, so a LoadScene call from a hook takes effect at once, as it does
    // outside a frame.
    inFrame_ = false;
    BuildScene(name);
    inFrame_ = true;
  }
}

}  // namespace engine
