#pragma once
// Panels, captioned group boxes and labels: plain Qt widgets named for the
// program, placed at absolute positions as the windows lay them out, their
// captions laid out once.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QStyleOptionGroupBox>

#include "forms/CaptionText.h"
#include "forms/GroupBoxStyle.h"

namespace tw::forms {

class Panel : public QFrame {
public:
    Panel(QWidget* parent, const char* name) : QFrame(parent) {
        setObjectName(name);
        setFrameShape(QFrame::StyledPanel);
    }
};

class GroupBox : public QGroupBox {
public:
    GroupBox(QWidget* parent, const char* name, const QString& caption) : QGroupBox(caption, parent) {
        setObjectName(name);
        setStyle(GroupBoxStyle::Shared());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        PaintGroupBox(*this, option, event->region(), caption_);
    }

private:
    CaptionText caption_;
};

class Label : public QLabel {
public:
    Label(QWidget* parent, const char* name, const QString& caption) : QLabel(caption, parent) {
        setObjectName(name);
    }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

protected:
    // A plain one-line caption is drawn laid out once (CaptionText).
    void paintEvent(QPaintEvent* event) override;

private:
    CaptionText caption_;
};

}  // namespace tw::forms
