// A Qt generic plugin that drives an unmodified, installed halomark without a
// user: loaded through QT_QPA_GENERIC_PLUGINS, it prints the text of every
// message box on stdout and presses the box's default button, then closes
// the main window, as a user would, so that the settings file is written.
// With HALOMARK_DRIVER=boxes it only answers the boxes and leaves the window
// open (for a screenshot).
#include <QApplication>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

class WindowDriver : public QObject {
public:
    explicit WindowDriver(bool closeWindow) : closeWindow_(closeWindow)
    {
        connect(&timer_, &QTimer::timeout, this, &WindowDriver::step);
        timer_.start(100);
    }

private:
    void step()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible())
                continue;
            std::printf("box: %s\n", box->text().toUtf8().constData());
            std::fflush(stdout);
            QAbstractButton* button = box->defaultButton();
            if (button == nullptr && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button != nullptr)
                button->click();
            calmSteps_ = 0;
            return;
        }
        // The window closes once it has been shown with no box for a few steps.
        if (!closeWindow_ || ++calmSteps_ < 3)
            return;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QMainWindow*>(widget); window != nullptr && window->isVisible()) {
                std::printf("closing the main window\n");
                std::fflush(stdout);
                window->close();
                return;
            }
    }

    QTimer timer_;
    bool closeWindow_;
    int calmSteps_ = 0;
};

}  // namespace

class WindowDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_driver.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("halomarkwindowdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new WindowDriver(qEnvironmentVariable("HALOMARK_DRIVER") != QLatin1String("boxes"));
    }
};

#include "window_driver_plugin.moc"
