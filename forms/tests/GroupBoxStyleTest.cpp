// Group boxes keep the places of their caption and frame between paints;
// they must still look exactly as the application's style draws a group
// box, and follow a new caption, size, font or enabled state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <memory>

#include "forms/Containers.h"
#include "forms/Font.h"
#include "forms/RadioGroup.h"
#include "testing/QtApp.h"

namespace {

using tw::forms::GroupBox;

// What the application's style draws for a plain group box like this one.
QImage PlainDrawing(const QGroupBox& like) {
    QGroupBox plain(like.title());
    plain.setFont(like.font());
    plain.resize(like.size());
    plain.setEnabled(like.isEnabled());
    return plain.grab().toImage();
}

QRect Caption(QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

class GroupBoxStyleTest : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
};

TEST_F(GroupBoxStyleTest, LooksAsTheStyleDrawsAGroupBoxThroughChangesOfCaptionSizeAndFont) {
    GroupBox box(nullptr, "Box", QStringLiteral("Reverb"));
    box.resize(180, 90);
    for (int turn = 0; turn < 2; ++turn)  // the second paint uses what the first measured
        EXPECT_EQ(box.grab().toImage(), PlainDrawing(box)) << "paint " << turn;

    const QRect shortCaption = Caption(box);
    box.setTitle(QStringLiteral("Reverb and a longer caption"));
    EXPECT_GT(Caption(box).width(), shortCaption.width());
    EXPECT_EQ(box.grab().toImage(), PlainDrawing(box)) << "new caption";

    box.resize(240, 120);
    EXPECT_EQ(box.grab().toImage(), PlainDrawing(box)) << "new size";
    box.resize(240, 260);
    EXPECT_EQ(box.grab().toImage(), PlainDrawing(box)) << "taller than a band";
    box.setEnabled(false);
    EXPECT_EQ(box.grab().toImage(), PlainDrawing(box)) << "greyed";
    box.setEnabled(true);

    box.setFont(tw::forms::DesignFont(16));
    EXPECT_GT(Caption(box).height(), shortCaption.height());
    EXPECT_EQ(box.grab().toImage(), PlainDrawing(box)) << "new font";
}

// A repaint that reaches the caption draws it, however little of it it
// covers; one that does not leaves the rest of the box as a whole paint has it.
TEST_F(GroupBoxStyleTest, ARepaintDrawsTheCaptionWhereverItReachesIt) {
    tw::forms::RadioGroup group(nullptr, "Group", QStringLiteral("Mode"), {QStringLiteral("Mono")});
    group.resize(160, 80);
    const auto onWhite = [&group](const QRect& r) {  // at its place in the box
        QImage image(group.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        group.render(&image, r.topLeft(), QRegion(r));
        return image;
    };
    const QImage whole = onWhite(group.rect());
    const QRect caption = Caption(group);
    for (const QRect& r : {QRect(0, 0, 160, caption.bottom() + 1), QRect(caption.center(), QSize(2, 2)),
                           QRect(0, caption.bottom() + 4, 160, 30)}) {
        const QImage part = onWhite(r);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y << " painting " << r.x() << "," << r.y();
    }
}

}  // namespace
