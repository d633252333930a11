// Qt's floor for a program's start with the editor's panel: a window of the
// panel's size holding the controls of the editor's tables as plain Qt
// controls where the tables put them (every container and radio group a
// group box, every bar a slider with its value box and label, every radio
// item and check box), shown, the process ending at the first turn of the
// message loop, as the start-up harness. Every section is shown, also those
// that share a place and that the editor hides for a configuration: the
// floor makes and draws at least what the editor makes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <cstdlib>

#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"

namespace {

using namespace tw;
using namespace tw::editor;

QWidget* Placed(QWidget* widget, const Rect& r) {
    widget->setGeometry(r.left, r.top, r.width, r.height);
    return widget;
}

void Build(QWidget* panel) {
    QHash<QString, QWidget*> byName{{QString::fromLatin1(kEditorPanel), panel}};
    const auto parent = [&](const char* name) { return byName.value(QString::fromLatin1(name), panel); };
    for (const ContainerDescriptor& c : Containers()) {
        QWidget* box = c.caption ? new QGroupBox(QString::fromLatin1(c.caption), parent(c.parent)) : new QWidget(parent(c.parent));
        byName.insert(QString::fromLatin1(c.name), Placed(box, c.rect));
    }
    for (const RadioGroupDescriptor& g : RadioGroups()) {
        QWidget* box = Placed(new QGroupBox(QString::fromLatin1(g.caption), parent(g.parent)), g.rect);
        int i = 0;
        for (const char* item : g.param->items) {
            const int column = i % g.columns, row = i++ / g.columns;
            Placed(new QRadioButton(QString::fromLatin1(item), box), {4 + column * 60, 16 + row * 18, 58, 18});
        }
    }
    for (const CheckBoxDescriptor& c : CheckBoxes())
        Placed(new QCheckBox(QString::fromLatin1(c.caption), parent(c.parent)), {8, 16, 70, 18});
    for (const BarDescriptor& d : BarCatalogue()) {
        QWidget* in = parent(d.place.container);
        const BarPlace& at = d.place;
        Placed(new QSlider(d.vertical ? Qt::Vertical : Qt::Horizontal, in),
               d.vertical ? Rect{at.left, at.top, 14, at.length} : Rect{at.left, at.top, at.length, 18});
        if (d.valueBox) Placed(new QLineEdit(in), {at.left + 15, at.top, 30, 16});
        if (d.label.name) Placed(new QLabel(QString::fromLatin1(d.label.caption), in), {at.left, at.top + at.length + 2, 60, 14});
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    Build(&window);
    window.resize(996, 601);  // the panel's size
    window.show();
    QTimer::singleShot(0, [&window] { std::_Exit(window.isVisible() ? 0 : 1); });
    QApplication::exec();
    return 1;
}
