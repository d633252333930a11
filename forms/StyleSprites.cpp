/*
 * Keeps pictures of style primitives in one process-wide map and copies them to the painter. A
 * request first passes a check of the painter's scale and position, then looks up its key; a miss
 * draws the picture through the style and stores it. The position is not part of the key, so equal
 * controls share a picture wherever they stand.
 */
#include "forms/StyleSprites.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace tw::forms {
namespace {

// Whatever the picture of a primitive depends on.
using SpriteKey = std::tuple<const QStyle*, int, int, int, int, qint64, int, int>;

struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const {
        return qHashMulti(0, std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k),
                          std::get<5>(k), std::get<6>(k), std::get<7>(k));
    }
};

// Follows proxies down to the first style that is not one, so a proxy around Fusion counts as
// Fusion.
const QStyle* BaseOf(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style;
}

}  // namespace

bool DrawnByFusion(const QWidget& widget) {
    return BaseOf(widget.style())->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void DrawCachedPrimitive(QPainter& painter, const QStyle& style, QStyle::PrimitiveElement element,
                         const QStyleOption& option, const QWidget* widget) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const QTransform& transform = painter.transform();
    // Moved by anything but whole device pixels, the picture would not be
    // the one the style draws: drawn in place then.
    const auto whole = [](qreal v) { return v == std::floor(v); };
    // At ratio 2 a shift of 0.5 is one whole device pixel and passes; a ratio of 1.5 never does.
    if (!whole(ratio) || transform.type() > QTransform::TxTranslate || !whole(transform.dx() * ratio) ||
        !whole(transform.dy() * ratio))
        return style.drawPrimitive(element, &option, &painter, widget);
    const QSize size = option.rect.size();
    const SpriteKey key{&style,
                        element,
                        size.width(),
                        size.height(),
                        static_cast<int>(option.state),
                        option.palette.cacheKey(),
                        option.palette.currentColorGroup() * 4 + option.direction,
                        static_cast<int>(ratio)};
    static std::unordered_map<SpriteKey, QPixmap, SpriteKeyHash> sprites;
    auto found = sprites.find(key);
    if (found == sprites.end()) {
        QPixmap sprite(size * ratio);
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter drawing(&sprite);
        const QPoint at = option.rect.topLeft();
        // The option keeps its rectangle in widget coordinates; the shift brings its corner to the
        // picture's origin.
        drawing.translate(-at);
        style.drawPrimitive(element, &option, &drawing, widget);
        // Painting ends before the pixmap is copied into the map.
        drawing.end();
        found = sprites.emplace(key, sprite).first;
    }
    painter.drawPixmap(option.rect.topLeft(), found->second);
}

}  // namespace tw::forms
