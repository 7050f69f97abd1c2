/*
 * Holds a surface's settings and its named properties, read from YAML or set by code. `Load` finds
 * the file and `Parse` fills a new material, passing the file's properties through the same typed
 * setters that code uses. Those setters lead to one `Set` and the typed getters to one `Get`, over
 * a list with one entry for each name, whose value carries its own type.
 */
#include "platform/render/material.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/content/resources.h"
#include "platform/content/value_traits.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

// The setter that is passed fixes `T`, and with it how the values are read. A missing section
// changes nothing.
template <class T>
void ReadProperties(const Node& node, std::string_view key, Material& material,
                    void (Material::*set)(std::string_view, T)) {
  const Node* properties = node.Find(key);
  if (!properties) return;
  for (const Node::Entry& entry : properties->entries()) (material.*set)(entry.key, ReadAs<T>(entry.value));
}

template <class T>
void ReadProperty(const Node& node, std::string_view key, Material& material, std::string_view property,
                  void (Material::*set)(std::string_view, T)) {
  if (const Node* value = node.Find(key)) (material.*set)(property, ReadAs<T>(*value));
}

}  // namespace

// Each call makes a new material, so changing one leaves others loaded from the same file alone.
AssetRef<Material> Material::Load(const std::string& name) {
  const std::string path = "materials/" + name + ".yaml";
  if (!resources::Locate(path)) throw ContentError(fmt::format("there is no material '{}': add {}", name, path));
  return Parse(LoadYaml(path));
}

AssetRef<Material> Material::Parse(const Node& node) {
  node.AllowKeys({"shader", "blend", "fog", "depthTest", "twoSided", "color", "texture", "top", "horizon", "bottom",
                  "spread", "floats", "colors", "vectors", "textures"});
  Material material;
  material.shader = ReadOr(node, "shader", material.shader);
  material.blend = ReadOr(node, "blend", material.blend);
  material.fog = ReadOr(node, "fog", material.fog);
  material.depthTest = ReadOr(node, "depthTest", material.depthTest);
  material.twoSided = ReadOr(node, "twoSided", material.twoSided);
  ReadProperty(node, "color", material, "_Color", &Material::SetColor);
  ReadProperty(node, "texture", material, "_MainTex", &Material::SetTexture);
  ReadProperty(node, "top", material, "_Top", &Material::SetColor);
  ReadProperty(node, "horizon", material, "_Horizon", &Material::SetColor);
  ReadProperty(node, "bottom", material, "_Bottom", &Material::SetColor);
  ReadProperty(node, "spread", material, "_Spread", &Material::SetFloat);
  // The sections come after the short keys and win over them: a `_Color` under `colors` replaces
  // `color`. Between sections the later one wins, even with another type.
  ReadProperties(node, "floats", material, &Material::SetFloat);
  ReadProperties(node, "colors", material, &Material::SetColor);
  ReadProperties(node, "vectors", material, &Material::SetVector);
  ReadProperties(node, "textures", material, &Material::SetTexture);
  return std::make_shared<Material>(std::move(material));
}

template <class T>
T Material::Get(std::string_view property, T fallback) const {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  // A value of another type counts as unset: a vector stored as `_Color` makes `color` white.
  const T* value = found == properties_.end() ? nullptr : std::get_if<T>(&found->value);
  return value ? *value : fallback;
}

void Material::Set(std::string_view property, PropertyValue value) {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  if (found == properties_.end()) {
    properties_.push_back({std::string(property), std::move(value)});
  } else {
    // Replaces the old value's type as well, so a name never has two values.
    found->value = std::move(value);
  }
}

// An alpha of 0.5 with `_MB` at 0.5 gives 0.25, while red, green and blue stay as they are.
Color Material::tint() const {
  const Color base = color();
  return base.WithAlpha(base.a * GetFloat("_MB", 1));
}

float Material::GetFloat(std::string_view property, float fallback) const { return Get(property, fallback); }
Color Material::GetColor(std::string_view property, Color fallback) const { return Get(property, fallback); }
AssetRef<Texture> Material::GetTexture(std::string_view property) const { return Get(property, AssetRef<Texture>()); }

void Material::SetFloat(std::string_view property, float value) { Set(property, value); }
void Material::SetColor(std::string_view property, Color value) { Set(property, value); }
void Material::SetVector(std::string_view property, Vector4 value) { Set(property, value); }
void Material::SetTexture(std::string_view property, AssetRef<Texture> value) { Set(property, std::move(value)); }

const Material& TranslucentMaterial() {
  // Built on the first call and shared by later ones, so it must stay const.
  static const Material material = [] {
    Material translucent;
    translucent.shader = Shader::Unlit;
    translucent.blend = Blend::Alpha;
    return translucent;
  }();
  return material;
}

}  // namespace platform
