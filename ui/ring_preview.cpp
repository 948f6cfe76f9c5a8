#include "ui/ring_preview.h"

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
    if (points.empty())
        return path;
    path.moveTo(toQt(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(toQt(points[i]));
    return path;
}

constexpr double CentreMark = 3;  // pixels either way of the centre's cross
constexpr double BarTick = 4;     // pixels of the scale bar's end ticks

}  // namespace

RingPreview::RingPreview(QWidget* parent) : QWidget(parent)
{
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

    // North: an arrow with its letter beside it.
    const QPointF tip = toQt(drawing_.northTo);
    painter.drawLine(toQt(drawing_.northFrom), tip);
    painter.drawLine(tip, tip + QPointF(-3, 5));
    painter.drawLine(tip, tip + QPointF(3, 5));
    painter.drawText(QRectF(tip.x() - 16, tip.y(), 12, 14), Qt::AlignCenter, QStringLiteral("N"));

    if (drawing_.hasScaleBar) {
        const QPointF from = toQt(drawing_.scaleBar.from);
        const QPointF to = toQt(drawing_.scaleBar.to);
        painter.setPen(QPen(ink, 2.0));
        painter.drawLine(from, to);
        painter.setPen(QPen(ink, 1.0));
        painter.drawLine(from, from - QPointF(0, BarTick));
        painter.drawLine(to, to - QPointF(0, BarTick));
        painter.drawText(QPointF(from.x(), from.y() - BarTick - 2), QString::fromStdString(drawing_.scaleBar.label));
    }
}

}  // namespace ui
