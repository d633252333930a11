#pragma once
// A track bar. Position set from code clamps to Min..Max and raises no change
// event; only the user's moves raise OnChange. A vertical bar has Min at its
// top end. The hint is kept whether or not it is shown as a tooltip. The
// groove is filled between the Min end and the handle, or, for a bar whose
// value grows towards Min, between the Max end and the handle.
//
// A bar shown at a new size draws its looks once, unseen, when the window has
// been idle a while: the style makes the pictures of a groove and a handle
// the first time it draws them in a state, about half a millisecond each,
// and a transfer greys every bar in one repaint, and brings them back.
#include <QSlider>
#include <QStyleOptionSlider>
#include <QString>
#include <tuple>

#include "forms/Events.h"

class QTimer;

namespace tw::forms {

class TrackBar : public QSlider {
public:
    TrackBar(QWidget* parent, const char* name, Qt::Orientation orientation, int min, int max);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void SetPosition(int position);

    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    void SetFilledFromMax(bool fromMax);
    // The bar's style option as it is drawn enabled or not, in the active
    // window or not, and the bar drawn with one.
    QStyleOptionSlider Look(bool enabled, bool active) const;
    void Draw(QPainter& painter, const QStyleOptionSlider& option) const;

    NotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // One notch of the wheel is one step.
    void wheelEvent(QWheelEvent* event) override;

private:
    QStyleOptionSlider StyleOption() const;
    std::tuple<int, int, int, qint64, bool> LooksKey() const;
    void WaitToDrawLooks();
    static void DrawNextLook();
    static QTimer& LooksTimer();

    int wheelDelta_ = 0;  // of a notch not yet whole (fine-grained wheels)
    QString hint_;
    bool showHint_ = true;
    bool filledFromMax_ = false;
};

}  // namespace tw::forms
