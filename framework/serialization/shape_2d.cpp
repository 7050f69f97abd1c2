/*
 * Stores a list of points under the single key "points", which writing and reading must share for
 * a shape to survive the round trip; reading replaces the whole list.
 */
#include "framework/serialization/shape_2d.h"

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"

namespace Ondrix::Utilities {

void Shape2D::Describe(Type<Shape2D>& type) { type.Base<ISerializable>().Field("points", &Shape2D::points); }

void Shape2D::Serialize(Serialization::Writer& writer) const { writer.Write("points", points); }

void Shape2D::Deserialize(const Serialization::Reader& reader) { points = reader.ReadCollection<Vector2>("points"); }

}  // namespace Ondrix::Utilities
