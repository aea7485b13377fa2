/*
 * Keeps the tree of transforms and turns world-space reads and writes into local ones. Only the
 * local pose is stored: world setters convert through the parent and end in the local setters,
 * which mark the cached matrices of the whole subtree stale. Reading a matrix rebuilds it along
 * with its stale ancestors. `Link` and `Unlink` edit the sibling lists without telling anyone,
 * while `SetParent` checks, keeps the world pose and then notifies behaviours.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A parent axis of 0 cannot be undone by any local scale, so that axis becomes 0: (2, 4, 6) by (2,
// 0, 3) gives (1, 0, 2).
Vector3 DivideScale(Vector3 scale, Vector3 by) {
  for (int axis = 0; axis < 3; ++axis) scale[axis] = by[axis] == 0 ? 0 : scale[axis] / by[axis];
  return scale;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Base<Component>()
      .Field("localPosition", &Transform::localPosition)
      .Field("localRotation", &Transform::localRotation)
      .Field("localScale", &Transform::localScale)
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

const Type& Transform::GetType() const { return isRect ? TypeOf<RectTransform>() : TypeOf<Transform>(); }

Ref<RectTransform> Transform::AsRect() const {
  return isRect ? static_cast<RectTransform*>(const_cast<Transform*>(this)) : nullptr;
}

void Transform::AfterLoad() {
  MarkMoved();
  if (isRect) AsRect()->Refresh();
}

void Transform::TearDown() {
  Log::Error("{}: a transform cannot be destroyed without its object", GetGameObject().Path());
  // `DestroyNow` has already set the flag. Clearing it keeps the transform in use and lets a later
  // destroy reach it.
  World::Current().Reprieve(*this);
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent ? parent->children : World::Current().roots;
}

void Transform::Link(Transform* newParent) {
  parent = newParent;
  // A template root stays out of the world's roots, so it is in no sibling list and `SiblingIndex`
  // returns the list's size for it.
  if (parent || !GetGameObject().templateRoot) Siblings().push_back(this);
  MarkMoved();
}

void Transform::Unlink() {
  // Fetched before `parent` is cleared, because `parent` decides which list this is.
  std::vector<Transform*>& siblings = Siblings();
  // From the back, where the short-lived ones are.
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  // `base()` points one past a reverse iterator's element, hence the `next`: with B found in {A,
  // B, C}, `found.base()` is at C and this erases B.
  if (found != siblings.rend()) siblings.erase(std::next(found).base());
  parent = nullptr;
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
  GameObject& object = GetGameObject();
  if (newParent.Get() == parent || IsBeingDestroyed()) return;
  if (newParent && newParent->IsChildOf(*this)) {
    throw ArgumentError(object.Path() + " cannot become a child of its own descendant");
  }

  // Read before `Unlink`, since all three are derived from the old parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  const Ref<Transform> oldParent = parent;
  // An object that is set free stays where it was: in the scene, or among those that outlive it.
  object.persistent = !newParent && object.IsPersistent();
  Unlink();
  Link(newParent.Get());
  if (isRect) AsRect()->Refresh();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // Undoes the product in `LossyScale`: a world scale of 2 under a parent of 4 needs a local
    // 0.5.
    SetLocalScale(parent ? DivideScale(scale, parent->LossyScale()) : scale);
  }

  object.RefreshActivity();
  AnnounceNewParent();
  if (oldParent) oldParent->GetGameObject().Notify(&Behaviour::OnTransformChildrenChanged);
  if (newParent) newParent->GetGameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void Transform::AnnounceNewParent() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  GetGameObject().Notify(&Behaviour::OnTransformParentChanged);
  // By index, with the size read again each time, since a callback may change `children` and
  // invalidate iterators.
  for (size_t i = 0; i < children.size(); ++i) children[i]->AnnounceNewParent();
}

Transform& Transform::Root() const { return parent ? parent->Root() : const_cast<Transform&>(*this); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw RangeError(fmt::format("{} has no child {}", GetGameObject().Path(), index));
  }
  return *children[index];
}

// Siblings may share a name, so a failed branch does not end the search: for "Window/Title", a
// first "Window" without a "Title" is passed over for the next one. The empty path is the
// transform itself.
Ref<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  const size_t slash = path.find('/');
  for (Transform* child : children) {
    if (child->Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  // Walks a copy, because each `SetParent` takes the child out of `children`.
  for (const Ref<Transform>& child : Children()) {
    if (child) child->SetParent(nullptr);
  }
}

int Transform::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = Siblings();
  const int count = static_cast<int>(siblings.size());
  const int present = SiblingIndex();
  if (index < 0 || index >= count) index = count - 1;
  if (index == present || present == count) return;
  // `index` is the final place, counted after the removal: moving A to 2 in {A, B, C, D} leaves
  // {B, C, D}, then gives {B, C, A, D}.
  siblings.erase(siblings.begin() + present);
  siblings.insert(siblings.begin() + index, this);
  if (parent) parent->GetGameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void Transform::MarkStale() {
  matrixStale = true;
  // Goes down only through `MarkMoved`, which stops at a child that is already stale, so repeated
  // moves between two reads cost almost nothing.
  for (Transform* child : children) child->MarkMoved();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (std::exchange(matrixStale, false)) {
    localToWorld = Matrix4x4::Trs(localPosition, localRotation, localScale);
    // Reading the parent's matrix freshens it too, so a fresh transform never sits under a stale
    // one. Otherwise a move further up would stop early and miss it.
    if (parent) localToWorld = parent->LocalToWorldMatrix() * localToWorld;
  }
  return localToWorld;
}

void Transform::AdoptRectPosition() { AsRect()->AdoptLocalPosition(); }

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  if (target != Position()) SetRotation(Quaternion::LookRotation(target - Position(), up));
}

void Transform::Translate(Vector3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Translate(Vector3 offset, const Transform& relativeTo) {
  SetPosition(Position() + relativeTo.TransformDirection(offset));
}

void Transform::Rotate(Vector3 angles, Space space) {
  const Quaternion turn = Quaternion::Euler(angles);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  // Normalizing keeps rounding errors from building up over many turns.
  SetRotation((space == Space::Self ? Rotation() * turn : turn * Rotation()).Normalized());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
  const Vector3 worldAxis = space == Space::Self ? TransformDirection(axis) : axis;
  SetRotation((Quaternion::AngleAxis(angle, worldAxis) * Rotation()).Normalized());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from `point`: half a turn about Y through (1, 0, 0) takes (3, 0, 0) to (-1,
  // 0, 0).
  SetPosition(point + turn * (Position() - point));
  SetRotation((turn * Rotation()).Normalized());
}

}  // namespace engine
