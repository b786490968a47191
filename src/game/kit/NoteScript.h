// A note that lies in the world until it is read in the HUD's reader.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class ModelRenderer;

class NoteScript : public Component {
 public:
  static void Describe(Description<NoteScript>& type);

  void Read();
  void Unread() { SetReading(false); }

  std::string noteText;
  bool isReading = false;
  Ref<ModelRenderer> meshRenderer;

 private:
  void SetReading(bool reading);
};

}  // namespace Quorvale
