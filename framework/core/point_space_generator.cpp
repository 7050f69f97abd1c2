#include "framework/core/point_space_generator.h"

#include <numeric>
#include <stdexcept>

#include "framework/core/extensions/engine_objects.h"
#include "framework/core/values/geometry_utils.h"
#include "framework/core/values/krandom_extensions.h"

namespace Ondrix::Utilities::Helpers::PointSpaceGenerator {
namespace {

namespace ExtensionsEngine = Extensions::ExtensionsEngine;

constexpr int kMaxTries = 1000;

struct Point {
  Vector2 position;
  int childs = 0;
};

void AddPoint(std::vector<Point>& points, int inheriting, FloatRange distanceRange, KRandom& random) {
  const int fewest = std::ranges::min(points, {}, &Point::childs).childs;
  std::vector<Point*> parents;
  for (Point& point : points) {
    if (point.childs - fewest <= std::max(inheriting, 0)) parents.push_back(&point);
  }

  for (int tries = 0; tries < kMaxTries; ++tries) {
    Point& parent = *KRandomExtensions::GetRandom(parents, random);
    const float distance = random.Range(distanceRange);
    const Vector2 position = parent.position + ExtensionsEngine::Rotate(Vector2(0, distance), random.Range(0.f, 360.f));
    const auto isTooNear = [&](const Point& point) {
      return Utils::MagnitudeIsLessThan(point.position - position, distanceRange.min);
    };
    if (std::ranges::any_of(points, isTooNear)) continue;
    ++parent.childs;
    points.push_back({position});
    return;
  }
  throw std::runtime_error("no room for another point: widen the distance range, or allow more inheriting");
}

FloatRange Extent(std::span<const Vector2> points, int axis) {
  const auto [low, high] = std::ranges::minmax(points, {}, [axis](Vector2 point) { return point[axis]; });
  return {low[axis], high[axis]};
}

}  // namespace

std::vector<Vector2> GeneratePoints(std::span<const Vector2> existed, int count, int relax, int inheriting,
                                    FloatRange distanceRange, KRandom& random, KRandom::Key key) {
  KRandom generator = random.NewRandom(key);
  std::vector<Point> points;
  for (const Vector2& position : existed | std::views::take(std::max(count, 0))) points.push_back({position});
  if (existed.empty()) points.emplace_back();

  const int period = relax == -1 ? 0 : count / (relax + 1);
  for (int untilRelaxation = -1; std::ssize(points) < count;) {
    if (untilRelaxation == 0) {
      for (Point& point : points) point.childs = 1;
    }
    if (untilRelaxation <= 0) untilRelaxation = period;
    AddPoint(points, inheriting, distanceRange, generator);
    if (relax > 0) --untilRelaxation;
  }

  const auto positions = points | std::views::transform(&Point::position);
  return {positions.begin(), positions.end()};
}

std::vector<Vector2> PutIntoRect(std::span<const Vector2> points, const Rect& rect) {
  if (points.empty()) return {};
  const FloatRange xRange = Extent(points, 0);
  const FloatRange yRange = Extent(points, 1);
  const Vector2 size = glm::min(Vector2(xRange.Interval(), yRange.Interval()), rect.size());

  std::vector<Vector2> fitted;
  for (const Vector2& point : points) {
    fitted.push_back(rect.center() + size * (Vector2(xRange.GetTime(point.x), yRange.GetTime(point.y)) - 0.5f));
  }
  return fitted;
}

std::vector<Vector2> AlignToVector(std::span<const Vector2> points, Vector2 vector) {
  std::vector<Vector2> turned(points.begin(), points.end());
  if (points.size() < 2 || ExtensionsEngine::IsEmpty(vector)) return turned;

  const Vector2 centre = std::accumulate(points.begin(), points.end(), Vector2()) / static_cast<float>(points.size());
  const Vector2 outermost = *std::ranges::max_element(
      points, {}, [centre](Vector2 point) { return glm::dot(point - centre, point - centre); });
  const float delta = ExtensionsEngine::Angle(vector, true) - ExtensionsEngine::Angle(outermost, true);
  for (Vector2& point : turned) point = centre + ExtensionsEngine::Rotate(point - centre, delta);
  return turned;
}

}  // namespace Ondrix::Utilities::Helpers::PointSpaceGenerator
