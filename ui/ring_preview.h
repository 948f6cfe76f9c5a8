// The Ring Set window's preview in Qt: draws the paths that
// forms::previewDrawing made (forms/ring_set_preview.h) and nothing else.
#pragma once

#include <QWidget>

#include "forms/ring_set_preview.h"

namespace ui {

class RingPreview : public QWidget {
    Q_OBJECT

public:
    explicit RingPreview(QWidget* parent = nullptr);

    void setDrawing(const forms::PreviewDrawing& drawing);
    const forms::PreviewDrawing& drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    forms::PreviewDrawing drawing_;
};

}  // namespace ui
