#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace qv {

class RecyclingList;
class ScrollView;

/// The base of a recycling list's cells.
class CellView : public Component {
 public:
  /// The entry that it shows.
  int dataIndex = -1;

 private:
  friend class RecyclingList;

  Ref<CellView> template_;
};

/// What a list shows. The component that implements it calls `RecyclingList::SetSource(this)`.
class ListSource {
 public:
  virtual int GetNumberOfCells() = 0;
  /// Along the list; `RecyclingList::SizeOf` gives a template's.
  virtual float GetCellViewSize(int dataIndex) = 0;
  /// Takes a cell with `list.GetCellView(template)` and fills it.
  virtual CellView& GetCellView(RecyclingList& list, int dataIndex) = 0;

 protected:
  ~ListSource() = default;
};

/// Keeps cells only for the entries in view of its node's `ScrollView`, and reuses those that leave it.
class RecyclingList : public Component {
 public:
  float gap = 0;
  Insets padding;

  /// The list loads by itself in the next frame unless `ReloadData` comes first.
  template <class Source>
  void SetSource(Source* source) {
    static_assert(std::is_base_of_v<ListSource, Source>);
    source_ = source;
    needsReload_ = true;
  }

  /// Asks the source anew and scrolls to that fraction of the way from the first entry to the last.
  void ReloadData(float scrollFraction = 0);
  /// The same, staying where it is.
  void ReloadInPlace();

  /// An active cell cloned from that template, used before if possible.
  template <class Cell>
  Cell& GetCellView(Cell& cellTemplate) {
    return static_cast<Cell&>(TakeCell(cellTemplate));
  }
  float SizeOf(const CellView& cellTemplate) const;
  /// Null for an entry out of view.
  CellView* GetCellViewAtDataIndex(int dataIndex) const;
  int NumberOfCells() const { return static_cast<int>(spans_.size()); }

  /// In units from the start.
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  /// Where the entry begins.
  float ScrollPositionOf(int dataIndex) const;
  /// Brings the point `cellOffset` of the entry to the point `viewOffset` of the view (both fractions from the start),
  /// as far as the ends allow: at once, or in a glide.
  void JumpToDataIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0, float seconds = 0,
                       Action onArrived = {});

  ScrollView& Scroll() const;

 protected:
  void LateUpdate() override;

 private:
  struct Span {
    float start, end;
  };

  ListSource* GetSource() const;
  /// Of the nearest entry that exists.
  Span SpanOf(int dataIndex) const;
  void FitAcross(Node& cell) const;
  void Measure();
  void ShowCellsInView();
  void ShowCell(ListSource& source, int dataIndex);
  void RecycleOutside(int first, int end);
  CellView& TakeCell(CellView& cellTemplate);

  Ref<Object> source_;
  bool needsReload_ = false;
  std::vector<Span> spans_;
  std::vector<Ref<CellView>> shown_;
  std::vector<Ref<CellView>> spare_;
};

}  // namespace qv
