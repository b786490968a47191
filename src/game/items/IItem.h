// Something that the player can be offered, and the two things that he can do with one.
#pragma once

namespace Quorvale {

class ModelRenderer;
class SceneObject;
struct ItemDataBase;

class IItem {
 public:
  virtual ~IItem() = default;

  // Null until the item has started.
  virtual SceneObject* ItemTransform() const = 0;
  virtual const ItemDataBase& ItemData() const = 0;
  // Whether the prompt may offer it.
  virtual bool IsAvailable() const = 0;
  virtual void SetAvailable(bool available) = 0;
  // Whether it may glow.
  virtual bool IsBlinkEffect() const = 0;
  virtual void SetBlinkEffect(bool allowed) = 0;
  virtual ModelRenderer* BlinkRenderer() const = 0;
};

class IPickableItem : public virtual IItem {
 public:
  virtual void CollectItem() = 0;
};

class IInteractableItem : public virtual IItem {
 public:
  virtual void Interact() = 0;
};

}  // namespace Quorvale
