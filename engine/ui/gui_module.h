#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/math/rect.h"
#include "engine/ui/gui_record.h"
#include "engine/ui/gui_skin.h"

namespace engine {

class IGuiHandler;

// What the test driver asks of a control in the next immediate-mode pass: the control at a
// place in the pass (`order`), else the first one with `text`; of `kind` when one is given.
struct GuiRequest {
  enum class Action { Press, SetValue, SetText };
  Action action = Action::Press;
  std::optional<std::size_t> order;
  std::optional<GuiControlKind> kind;
  std::string text;
  float value = 0.0f;
  std::string newText;
};

// Whether a control of this kind answers the action: presses reach buttons, toggles and toolbar
// cells, values toggles and sliders, texts text fields.
bool Accepts(GuiRequest::Action action, GuiControlKind kind);
// Whether the control drawn at `order` is the one the request names.
bool Answers(const GuiRequest& request, std::size_t order, const GuiRecord& drawn);

// The immediate-mode GUI of one Runtime. A frame's pass opens with its first OnGUI call and
// closes at the end of the frame; it holds what the pass drew, the areas, scroll views and
// windows open in the current OnGUI call, which control holds the primary mouse button, and the
// driver's requests for the pass. Controls live in Gui; this is their shared state.
class GuiModule : public RuntimeModule {
 public:
  static GuiModule& Current();

  // Runs the handler's OnGUI in the frame's pass, starting from the default skin with nothing
  // open. Areas, scroll views or windows it leaves open are closed and reported by a throw.
  void Run(IGuiHandler& handler);

  // Throws std::logic_error outside an OnGUI call.
  void RequirePass() const;
  GuiSkin& skin() { return skin_ ? *skin_ : defaultSkin_; }
  // None goes back to the default skin.
  void SetSkin(std::shared_ptr<GuiSkin> skin) { skin_ = std::move(skin); }

  // Draws a control at `rect` (inside the innermost open group) and answers its place in the pass.
  std::size_t Add(GuiControlKind kind, const Rect& rect, std::string text, const GuiStyle& style);
  GuiRecord& record(std::size_t order) { return records_[order]; }
  const std::vector<GuiRecord>& records() const { return records_; }

  // The primary mouse button went down and up inside the control in this pass, on its visible part.
  bool Clicked(std::size_t order) const;
  // The control took the button's press in this pass or an earlier one and it is not released yet.
  bool Holds(std::size_t order) const;
  // The pointer in screen pixels from the top-left corner.
  Vector2 pointer() const { return pointer_.position; }

  // Opens a group whose contents are placed from `origin` and reached by the pointer only inside
  // `visible` (both on the screen, within the enclosing group's visible part).
  void BeginGroup(GuiControlKind kind, const Rect& visible, Vector2 origin);
  // Throws std::logic_error unless the innermost open group is of that kind.
  void EndGroup(GuiControlKind kind);

  // For the next pass (see GuiDriver).
  void Queue(GuiRequest request) { pending_.push_back(std::move(request)); }
  // The request of this pass for the control at `order`, taken so that it is answered once.
  std::optional<GuiRequest> Take(std::size_t order, GuiRequest::Action action);

  void OnEndOfFrame() override;

 private:
  struct PointerFrame {
    Vector2 position{0.0f};
    Vector2 upPosition{0.0f};
    bool down = false;
    bool up = false;
    bool held = false;
  };
  struct Grab {
    std::size_t order = 0;
    GuiControlKind kind = GuiControlKind::Button;
  };
  struct Group {
    GuiControlKind kind = GuiControlKind::Area;
    Rect visible;
    Vector2 origin{0.0f};
  };
  struct Reach {
    bool atPointer = false;
    bool atRelease = false;
  };

  void BeginPass();
  static PointerFrame ReadPointer();
  // The control holding the button as this pass's events leave it (before its release).
  const std::optional<Grab>& current() const;
  bool IsCurrent(std::size_t order) const;

  GuiSkin defaultSkin_;
  std::shared_ptr<GuiSkin> skin_;
  bool passOpen_ = false;
  bool inHandler_ = false;
  std::vector<GuiRecord> records_;
  std::vector<Reach> reach_;  // per record
  std::vector<Group> groups_;
  PointerFrame pointer_;
  std::optional<Grab> held_;     // took the press in an earlier pass
  std::optional<Grab> grabbed_;  // took the press in this pass
  std::vector<GuiRequest> pending_;
  std::vector<GuiRequest> active_;
};

}  // namespace engine
