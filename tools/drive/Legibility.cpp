#include "drive/Legibility.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/MeantOverlap.h"
#include "engine/ui/UIParticles.h"
#include "game/theme/Metrics.h"

namespace qv::drive {
namespace {

/// Outlines and rounding may reach this far, in canvas units, without hiding anything of a letter.
constexpr float kSlack = 2;
/// A picture hides what it is this opaque over.
constexpr float kOpaque = 0.5f;
/// The share of a text's ink that a cover may take before the text no longer reads whole.
constexpr float kCoveredShare = 0.04f;
/// Over this share, under a cover as large as the screen, a text is taken as hidden, which is no fault: nobody sees it.
constexpr float kHiddenShare = 0.97f;
/// Points tried across each side of a text's ink.
constexpr int kSamplesPerSide = 24;
/// Added light as wide as this, such as a flash or a beam, brightens what is under it and leaves it readable; smaller
/// sparks and stars hide what they cross, added or not.
constexpr float kWashOfLight = 240;

bool IsWashOfLight(const ParticleSettings& settings) { return settings.additive && settings.size.min >= kWashOfLight; }

Rect Around(const Rect& rect, const Mat4& toCanvas) {
  Rect bounds{Vec2(toCanvas * Vec4(rect.min, 0, 1)), Vec2(toCanvas * Vec4(rect.min, 0, 1))};
  for (const Vec2& corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    const Vec2 point(toCanvas * Vec4(corner, 0, 1));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

float Scale(const Mat4& toCanvas) {
  return std::sqrt(std::abs(toCanvas[0].x * toCanvas[1].y - toCanvas[0].y * toCanvas[1].x));
}

/// The nearest mark on the node or above it.
const MeantOverlap* MarkOn(const Node* node) {
  for (; node; node = node->Parent()) {
    if (const MeantOverlap* mark = node->Get<MeantOverlap>(); mark && mark->IsEnabled()) return mark;
  }
  return nullptr;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

/// Where a text's letters show on the canvas.
struct Ink {
  Rect rect;

  Vec2 Sample(int column, int row) const {
    return rect.min + rect.Size() * (Vec2(column, row) + 0.5f) / static_cast<float>(kSamplesPerSide);
  }
};

/// How opaque the graphic is at a point of the canvas; a text counts over its ink alone, and a particle effect over
/// all the places where its particles may yet be seen.
class Cover {
 public:
  explicit Cover(const DrawnGraphic& drawn) : drawn_(drawn), toLocal_(glm::inverse(drawn.node->WorldMatrix())) {
    bounds_ = Around(drawn.rect, drawn.node->WorldMatrix()).Intersection(drawn.clip);
    if (const auto* label = dynamic_cast<const Label*>(drawn.graphic)) {
      bounds_ = Around(label->InkIn(drawn.rect), drawn.node->WorldMatrix()).Intersection(drawn.clip);
      isText_ = true;
    } else if (const auto* image = dynamic_cast<const Image*>(drawn.graphic); image && !image->additive) {
      image_ = image;
      picture_ = image->Fitted(drawn.rect);
      if (const Sprite* sprite = image->GetSprite()) {
        texture_ = sprite->GetTexture();
        if (texture_ && texture_->GetFormat() != Texture::Format::PremultipliedRgba) texture_ = nullptr;
      }
      if (!image->GetSprite() && !image->solidWithoutSprite) image_ = nullptr;
    } else if (const auto* particles = dynamic_cast<const UIParticles*>(drawn.graphic);
               particles && particles->IsPlaying() && !IsWashOfLight(particles->emitter.settings)) {
      if (const ParticleReach reach = particles->emitter.Reach(); !reach.bounds.IsEmpty()) {
        reach_ = reach;
        bounds_ = Around(reach.bounds, drawn.node->WorldMatrix()).Intersection(drawn.clip);
      }
    }
  }

  const Rect& Bounds() const { return bounds_; }
  bool IsText() const { return isText_; }
  bool IsParticles() const { return reach_.has_value(); }
  bool CanHide() const { return isText_ || image_ || reach_; }

  bool HidesAt(Vec2 point) const {
    if (!bounds_.Contains(point)) return false;
    if (isText_) return true;
    const Vec2 local(toLocal_ * Vec4(point, 0, 1));
    if (reach_) return reach_->Contains(local);
    if (!picture_.Contains(local)) return false;
    return drawn_.alpha * PictureAlpha(local) >= kOpaque;
  }

 private:
  /// Where a point of the rectangle falls on the sprite, from (0, 0) at its bottom left to (1, 1).
  Vec2 OnSprite(Vec2 local) const {
    const Sprite& sprite = *image_->GetSprite();
    if (image_->IsSliced()) {
      for (const Patch& patch : Slices(picture_, sprite, image_->borderScale)) {
        if (patch.rect.Contains(local)) {
          return patch.part.min + (local - patch.rect.min) / patch.rect.Size() * patch.part.Size();
        }
      }
    }
    return (local - picture_.min) / picture_.Size();
  }

  float PictureAlpha(Vec2 local) const {
    if (!texture_) return 1;
    const Vec2 uv = TextureRegion(image_->GetSprite()).Uv(OnSprite(local));
    const int x = std::clamp(static_cast<int>(uv.x * texture_->Width()), 0, texture_->Width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture_->Height()), 0, texture_->Height() - 1);
    return texture_->Pixels()[(static_cast<std::size_t>(y) * texture_->Width() + x) * 4 + 3] / 255.0f;
  }

  const DrawnGraphic& drawn_;
  Mat4 toLocal_;
  Rect bounds_;
  Rect picture_;
  bool isText_ = false;
  const Image* image_ = nullptr;
  const Texture* texture_ = nullptr;
  std::optional<ParticleReach> reach_;
};

/// The share of the ink's sample points that the cover hides.
float HiddenShare(const Ink& ink, const Cover& cover) {
  int hidden = 0;
  for (int row = 0; row < kSamplesPerSide; ++row) {
    for (int column = 0; column < kSamplesPerSide; ++column) hidden += cover.HidesAt(ink.Sample(column, row));
  }
  return static_cast<float>(hidden) / (kSamplesPerSide * kSamplesPerSide);
}

/// Why the ink's text does not read whole, from what is painted over it; none when it is hidden or clear.
std::optional<std::string> CoverFault(const Ink& ink, std::span<const DrawnGraphic> later, bool& isHidden) {
  std::optional<std::string> fault;
  for (const DrawnGraphic& drawn : later) {
    const Cover cover(drawn);
    if (!cover.CanHide() || !cover.Bounds().Overlaps(ink.rect)) continue;
    const Rect overlap = cover.Bounds().Intersection(ink.rect);
    if (overlap.Width() <= kSlack || overlap.Height() <= kSlack) continue;
    const float share = HiddenShare(ink, cover);
    const MeantOverlap* mark = MarkOn(drawn.node);
    if (mark && !mark->setsAside) continue;
    // A page over another hides it whole; anything smaller that hides a text whole covers it, and particles, which
    // are scattered, never hide one.
    const bool hides = !cover.IsText() && !cover.IsParticles() && share >= kHiddenShare &&
                       drawn.alpha >= 1 - kOpaque / 10 && IsWithin(drawn.clip, cover.Bounds());
    if (hides || (mark && share >= kCoveredShare)) {
      isHidden = true;
      return std::nullopt;
    }
    if (fault || share < kCoveredShare) continue;
    const char* what = cover.IsText() ? "the text of " : cover.IsParticles() ? "the particles of " : "";
    fault = fmt::format("lies under {}{}", what, drawn.node->Path());
  }
  return fault;
}

/// A control as the player sees it: where the pictures of its face, such as a button's or a pill's, lie within it.
struct Face {
  const Node* control;
  Rect rect;
  /// The place of its last picture among the graphics.
  std::size_t drawnAt;
};

/// The faces of the controls in sight: not set aside under a popup's dim, nor hidden under a page. A control with no
/// picture of its own, such as the touch area around a figure, shows no face to run into.
std::vector<Face> SeenFaces(std::span<const DrawnGraphic> graphics) {
  std::vector<Face> seen;
  for (const VisibleElement& control : ui::VisibleControls()) {
    if (MarkOn(control.node)) continue;
    std::optional<Rect> face;
    std::size_t last = 0;
    for (std::size_t index = 0; index < graphics.size(); ++index) {
      const DrawnGraphic& drawn = graphics[index];
      const auto* image = dynamic_cast<const Image*>(drawn.graphic);
      if (!image || image->additive || drawn.alpha < kOpaque || !drawn.node->IsInside(control.node)) continue;
      const Rect bounds = Around(drawn.rect, drawn.node->WorldMatrix()).Intersection(drawn.clip);
      if (bounds.IsEmpty()) continue;
      face = face ? Rect{glm::min(face->min, bounds.min), glm::max(face->max, bounds.max)} : bounds;
      last = index;
    }
    // Shadows and glows around a button's face reach past its edge.
    if (face) face = face->Intersection(control.rect);
    if (!face || face->IsEmpty()) continue;
    bool isHidden = false;
    CoverFault(Ink{*face}, graphics.subspan(last + 1), isHidden);
    if (!isHidden) seen.push_back({control.node, *face, last});
  }
  return seen;
}

/// Whether a picture painted after the first and before the text lies under all of the text's ink, as a toast's or a
/// list's own plate does over what it opens on.
bool HasBackingSince(std::size_t since, std::span<const DrawnGraphic> graphics, std::size_t text, const Ink& ink) {
  for (std::size_t index = since + 1; index < text; ++index) {
    const Cover cover(graphics[index]);
    if (!cover.IsText() && !cover.IsParticles() && cover.CanHide() && cover.Bounds().Overlaps(ink.rect) &&
        HiddenShare(ink, cover) >= kHiddenShare) {
      return true;
    }
  }
  return false;
}

/// The first face of a control that the text's ink runs into, partly over it and partly out, when the text is neither
/// the control's own nor on a plate of its own over it.
const Face* CrossedFace(std::span<const DrawnGraphic> graphics, std::size_t text, const Ink& ink,
                        std::span<const Face> faces) {
  const Node& node = *graphics[text].node;
  for (const Face& face : faces) {
    if (node.IsInside(face.control) || face.control->IsInside(&node)) continue;
    const Rect overlap = face.rect.Intersection(ink.rect);
    if (overlap.Width() <= kSlack || overlap.Height() <= kSlack || IsWithin(ink.rect, face.rect)) continue;
    if (face.drawnAt < text && HasBackingSince(face.drawnAt, graphics, text, ink)) continue;
    return &face;
  }
  return nullptr;
}

}  // namespace

std::vector<Illegible> FindIllegibleTexts() {
  const std::vector<DrawnGraphic> graphics = ui::DrawnGraphics();
  const std::vector<Face> faces = SeenFaces(graphics);
  std::vector<Illegible> found;
  for (std::size_t index = 0; index < graphics.size(); ++index) {
    const DrawnGraphic& drawn = graphics[index];
    const auto* label = dynamic_cast<const Label*>(drawn.graphic);
    if (!label || label->GetText().empty() || MarkOn(drawn.node)) continue;
    const Mat4& toCanvas = drawn.node->WorldMatrix();
    const Rect whole = Around(label->InkIn(drawn.rect), toCanvas);
    // Only what shows of it can be covered.
    const Ink ink{whole.Intersection(drawn.clip)};
    if (ink.rect.IsEmpty()) continue;

    bool isHidden = false;
    const std::optional<std::string> covered = CoverFault(ink, std::span(graphics).subspan(index + 1), isHidden);
    if (isHidden) continue;

    const auto report = [&](std::string fault) {
      found.push_back({drawn.node->Path(), label->GetText(), std::move(fault)});
    };
    // A text that ends in "…" to fit its place reads as it is meant to, and one that slides in over the screen's edge
    // or from behind a mask is read where it comes to stand.
    if (!label->Lines().Fits() && !label->Lines().IsShortened()) {
      report("is cut by its box");
    } else if (!IsWithin(whole, drawn.clip) && !IsOnItsWay(drawn.node)) {
      report(drawn.mask ? fmt::format("is cut by the mask of {}", drawn.mask->Path()) : "runs off the screen");
    }
    if (covered) report(*covered);
    // Running into a button or a pill, a text no longer reads as its own, nor the control's face as clear.
    if (const Face* face = CrossedFace(graphics, index, ink, faces)) {
      report(fmt::format("runs into {}", face->control->Path()));
    }
    if (const float size = label->Lines().FontSize() * Scale(toCanvas); size < text_size::kSmallest - 0.5f) {
      report(fmt::format("is {:.0f} units tall, under the smallest", size));
    }
  }
  return found;
}

}  // namespace qv::drive
