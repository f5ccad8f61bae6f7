/*
 * Builds the payline drawings once from the machine's reels and line table, then only switches
 * them on and off. Start finds the Slot on the same object and calls createPaylines, which turns
 * each line into points and gives them to line renderers under an inactive holder. The holders sit
 * in lineRenderers in line order, and displayLines relies on that order. Points are taken from the
 * symbols' positions at build time, so the reels must already be filled.
 */
#include "casino/slots/slot_lines.h"

#include <algorithm>
#include <memory>
#include <string>

#include "casino/slots/slot.h"
#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_reel.h"
#include "engine/core/instantiate.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/material.h"

void SlotLines::Start() {
  slot = GetComponent<Slot>();
  if (linesEnabled) createPaylines();
}

void SlotLines::createPaylines() {
  if (!slot) return;
  lineContainer = engine::Ref<engine::SceneObject>(engine::CreateObject("Lines", slot->transform()));
  for (std::size_t n = 0; n < slot->lines.size(); ++n) {
    std::vector<engine::Vector3> points = createPoints(static_cast<int>(n));
    engine::SceneObject& holder = engine::CreateObject("Line" + std::to_string(n), lineContainer->transform());
    // A holder is stored even when the line yields no points, so the index in this list stays
    // equal to the line number.
    lineRenderers.emplace_back(holder);
    // Lines start hidden and appear when displayLines activates their holder.
    holder.SetActive(false);
    addRenderers(holder, static_cast<int>(n), points);
    // The second pass runs from right to left, so its start colour lies at the opposite end.
    std::reverse(points.begin(), points.end());
    addRenderers(holder, static_cast<int>(n), points);
  }
}

void SlotLines::addRenderers(engine::SceneObject& holder, int n, const std::vector<engine::Vector3>& points) {
  addRenderer(holder, n, points, payLineWidth, payLineColor1, payLineColor2);
  // The outline is a wider line with the same points: 0.1 + 0.075 gives 0.175, of which 0.0375
  // shows on each side.
  if (strokeWidth > 0.0f) addRenderer(holder, n, points, strokeWidth + payLineWidth, strokeColor, strokeColor);
}

void SlotLines::addRenderer(engine::SceneObject& holder, int n, const std::vector<engine::Vector3>& points, float width,
                            engine::Color start, engine::Color end) {
  engine::SceneObject& line = engine::CreateObject("Line_" + std::to_string(n), holder.transform());
  auto& renderer = line.AddComponent<engine::LineRenderer>();
  if (!linesShader.empty()) renderer.SetMaterial(std::make_shared<engine::Material>("Line", linesShader));
  renderer.startColor = start;
  renderer.endColor = end;
  renderer.startWidth = width;
  renderer.endWidth = width;
  renderer.SetPositions(points);
}

std::vector<engine::Vector3> SlotLines::createPoints(int n) const {
  const float z = linesZorder - 0.0001f * static_cast<float>(n);
  const std::vector<int>& positions = slot->lines[static_cast<std::size_t>(n)].positions;
  std::vector<engine::Vector3> points;
  engine::Ref<SlotReel> first;
  engine::Ref<SlotReel> last;
  float firstY = 0.0f;
  float lastY = 0.0f;
  for (std::size_t key = 0; key < positions.size(); ++key) {
    const auto reel = slot->reels.find(static_cast<int>(key));
    const auto* at =
        reel == slot->reels.end() || !reel->second ? nullptr : SlotAt(reel->second->symbols, positions[key]);
    // A missing reel or a row outside its symbols adds no point, and the line runs straight
    // between its neighbours.
    if (!at) continue;
    const auto& symbol = *at;
    // An empty cell still gets a point, at the height of the reel itself.
    const float y = symbol ? symbol->transform().position().y : reel->second->transform().position().y;
    if (!first) {
      first = reel->second;
      firstY = y;
    }
    last = reel->second;
    lastY = y;
    points.push_back({reel->second->transform().position().x, y, z});
  }
  // With no usable reel there is no first or last to extend from, so the empty list is returned.
  if (!first) return points;
  // The ends stay level with the outer points: reels at x 0, 2 and 4 with symbols 2 wide give a
  // line from -2 to 6.
  points.insert(points.begin(), engine::Vector3{first->transform().position().x - first->symbolWidth, firstY, z});
  points.push_back({last->transform().position().x + last->symbolWidth, lastY, z});
  return points;
}

void SlotLines::displayLines(int upTo) {
  if (!linesEnabled) return;
  for (std::size_t n = 0; n < lineRenderers.size(); ++n) {
    if (lineRenderers[n]) lineRenderers[n]->SetActive(static_cast<int>(n) < upTo);
  }
}

void SlotLines::hideLines() { displayLines(0); }
