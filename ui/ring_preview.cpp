/*
 * Paints a forms::PreviewDrawing whose coordinates are already in pixels: background and border,
 * rings, radials, centre crosses, the north arrow with its letter, and an optional scale bar.
 * setDrawing stores a copy and schedules a repaint; paintEvent reads only that stored drawing and
 * the widget's palette.
 */
#include "ui/ring_preview.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

QPointF toQt(const forms::PreviewPoint& point)
{
    return {point.x, point.y};
}

QPainterPath pathOf(const forms::PreviewPath& points)
{
    QPainterPath path;
    // An empty path stays empty; a path of one point only moves to it, so nothing is drawn for it.
    if (points.empty())
        return path;
    path.moveTo(toQt(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(toQt(points[i]));
    return path;
}

// Each arm of a cross runs from -3 to +3 pixels, 6 pixels in all.
constexpr double CentreMark = 3;  // pixels either way of the centre's cross

}  // namespace

RingPreview::RingPreview(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle itself, so the toolkit need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RingPreview::setDrawing(const forms::PreviewDrawing& drawing)
{
    drawing_ = drawing;
    update();
}

void RingPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor ink = palette().color(QPalette::Text);
    // Rings and radials use fixed colours rather than the palette; only the crosses, the arrow and
    // the texts follow the palette's text colour.
    painter.setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 1.2));
    for (const forms::PreviewPath& ring : drawing_.rings)
        painter.drawPath(pathOf(ring));
    painter.setPen(QPen(QColor(0xbf, 0x3f, 0x1f), 1.0));
    for (const forms::PreviewPath& radial : drawing_.radials)
        painter.drawPath(pathOf(radial));

    painter.setPen(QPen(ink, 1.0));
    for (const forms::PreviewPoint& each : drawing_.centres) {
        const QPointF centre = toQt(each);
        painter.drawLine(centre - QPointF(CentreMark, 0), centre + QPointF(CentreMark, 0));
        painter.drawLine(centre - QPointF(0, CentreMark), centre + QPointF(0, CentreMark));
    }

    // North: an arrow with its letter beside it. Each text is drawn by the
    // corner of its box that the drawing places, so that a larger font grows
    // away from its line.
    const QPointF tip = toQt(drawing_.northTo);
    painter.drawLine(toQt(drawing_.northFrom), tip);
    painter.drawLine(tip, toQt(drawing_.northHeadLeft));
    painter.drawLine(tip, toQt(drawing_.northHeadRight));
    const QFontMetricsF metrics(painter.font());
    const QPointF northCorner = toQt(drawing_.northLabelTopRight);
    const QString north = QStringLiteral("N");
    // The box ends at the corner's x: with the letter 7 pixels wide and the corner at (50, 10),
    // the box spans 43 to 50 across and starts at 10 down.
    painter.drawText(QRectF(northCorner.x() - metrics.horizontalAdvance(north), northCorner.y(),
                            metrics.horizontalAdvance(north), metrics.height()),
                     Qt::AlignRight | Qt::AlignTop, north);

    if (drawing_.hasScaleBar) {
        const forms::PreviewScaleBar& bar = drawing_.scaleBar;
        const QPointF from = toQt(bar.from);
        const QPointF to = toQt(bar.to);
        painter.setPen(QPen(ink, 2.0));
        painter.drawLine(from, to);
        painter.setPen(QPen(ink, 1.0));
        // The ticks rise from both ends, since y grows downward and tickHeight is subtracted.
        painter.drawLine(from, from - QPointF(0, bar.tickHeight));
        painter.drawLine(to, to - QPointF(0, bar.tickHeight));
        const QString label = QString::fromStdString(bar.label);
        const QPointF labelCorner = toQt(bar.labelBottomLeft);
        // The box's bottom edge lies on the corner's y, and the same font metrics serve both
        // texts.
        painter.drawText(QRectF(labelCorner.x(), labelCorner.y() - metrics.height(), metrics.horizontalAdvance(label),
                                metrics.height()),
                         Qt::AlignLeft | Qt::AlignBottom, label);
    }
}

}  // namespace ui
