// The yardstick for the program's whole start-up: the same window written as a plain Qt 6
// program would write it. Two labels in IPA P Gothic at 12 pixels, two sliders of -300..300, and
// below them a white panel that draws, with QPainter, the rectangle, its ellipse and the word as
// one path, sheared by the sliders, hatched under the even-odd rule, outlined, over two dashed
// axes. The panel keeps 5 pixels to the window's left, right and bottom edges and 70 to its
// top as the window is resized, as the program's anchors keep its own. The window is centred on
// the screen, as the program centres its own. It runs until its window is closed, like the
// program.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSlider>
#include <QWidget>

namespace {

const QColor kFigureColor(0x00, 0x40, 0x80);

class ShearPanel final : public QWidget {
public:
    using QWidget::QWidget;

    void SetShear(qreal x, qreal y)
    {
        FShearX = x;
        FShearY = y;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int halfW = width() / 2;
        const int halfH = height() / 2;
        painter.translate(halfW, halfH);

        const QRectF box(0, 0, 130, 100);
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(box);
        path.addEllipse(box);
        QFont font(QStringLiteral("Arial Black"));
        font.setPixelSize(25);
        const QString word = QStringLiteral("KAVRIN");
        const QFontMetricsF metrics(font);
        const QPointF baseline((box.width() - metrics.horizontalAdvance(word)) / 2,
            (box.height() - metrics.height()) / 2 + metrics.ascent());
        path.addText(baseline, font, word);
        path = QTransform(1, FShearY, FShearX, 1, 0, 0).map(path);

        painter.fillPath(path, kFigureColor);
        painter.fillPath(path, QBrush(Qt::white, Qt::Dense5Pattern));
        painter.strokePath(path, QPen(kFigureColor, 1));

        QPen axis(Qt::black, 1, Qt::DashLine);
        painter.setPen(axis);
        painter.drawLine(0, -halfH, 0, halfH);
        painter.drawLine(-halfW, 0, halfW, 0);
    }

private:
    qreal FShearX = 0;
    qreal FShearY = 0;
};

// The window, whose panel follows its size.
class ShearWindow final : public QWidget {
public:
    void SetPanel(ShearPanel* panel) { FPanel = panel; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (FPanel)
            FPanel->setGeometry(5, 70, width() - 10, height() - 75);
    }

private:
    ShearPanel* FPanel = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ShearWindow window;
    window.setWindowTitle(QString::fromUtf8("GDI+  TGPMatrix  平行四辺形の描画領域"));
    window.resize(354, 326);
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic")});
    font.setPixelSize(12);
    window.setFont(font);

    auto* panel = new ShearPanel(&window);
    panel->setGeometry(5, 70, 344, 251);
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    window.SetPanel(panel);
    const char* captions[] = {"X 成分追加倍率", "Y 成分追加倍率"};
    QSlider* sliders[2];
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(QString::fromUtf8(captions[row]), &window);
        label->setGeometry(10, 16 + 26 * row, 83, 12);
        sliders[row] = new QSlider(Qt::Horizontal, &window);
        sliders[row]->setGeometry(98, 8 + 29 * row, 251, 26);
        sliders[row]->setRange(-300, 300);
    }
    auto shear = [&] { panel->SetShear(sliders[0]->value() / 100.0, sliders[1]->value() / 100.0); };
    for (QSlider* slider : sliders)
        QObject::connect(slider, &QSlider::valueChanged, panel, shear);

    if (QScreen* screen = window.screen())
        window.move(screen->geometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
