#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/content/asset.h"

namespace platform {

class Node;
class Texture;

enum class Shader { Lit, Unlit, Sky, Hsv, Gradient };
enum class Blend { Opaque, Alpha, Additive };

// How a surface is drawn, from materials/NAME.yaml. Every shader but `Sky` reads "_Color", "_MainTex" and "_MB", a
// factor of the opacity (1 unless set).
// - `Hsv` is unlit, and turns the hue by "_Hue" degrees, then multiplies saturation by "_Saturation" and value by
//   "_Value" (0, 1 and 1 unless set).
// - `Gradient` is lit, and multiplies a mesh by colours that run from its lowest point to its highest: from
//   "_LeftColor1" to "_LeftColor3" on faces that look along X, from "_FrontColor1" to "_FrontColor3" on the others.
// - `Sky` reads "_Top", "_Horizon", "_Bottom" and "_Spread".
// Other properties are only kept.
class Material : public Asset {
 public:
  static AssetRef<Material> Load(const std::string& name);
  static AssetRef<Material> Parse(const Node& node);

  // A property that was not set as that type gives the fallback.
  float GetFloat(std::string_view property, float fallback = 0) const;
  Color GetColor(std::string_view property, Color fallback = kWhite) const;
  AssetRef<Texture> GetTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, Color value);
  void SetVector(std::string_view property, Vector4 value);
  void SetTexture(std::string_view property, AssetRef<Texture> value);

  Color color() const { return GetColor("_Color"); }
  // What the shaders multiply with: `color` with its alpha times "_MB".
  Color tint() const;
  AssetRef<Texture> mainTexture() const { return GetTexture("_MainTex"); }

  Shader shader = Shader::Lit;
  Blend blend = Blend::Opaque;
  bool fog = true;
  bool depthTest = true;
  bool twoSided = false;

 private:
  using PropertyValue = std::variant<float, Color, Vector4, AssetRef<Texture>>;
  struct Property {
    std::string name;
    PropertyValue value;
  };

  template <class T>
  T Get(std::string_view property, T fallback) const;
  void Set(std::string_view property, PropertyValue value);

  std::vector<Property> properties_;
};

// Unlit and blended: what sprites, pictures and trails are drawn with unless they have a material.
const Material& TranslucentMaterial();

}  // namespace platform
