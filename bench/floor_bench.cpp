#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <ctime>

namespace trajectoire::bench {
namespace {

// As many ticks as a paced run at 100 has steps, at the same pace.
constexpr int kTicks = 1668;
constexpr int kTickMilliseconds = 10;
constexpr QSize kImageSize{757, 431};
constexpr QSize kMarkSize{12, 12};

// The floor of any Qt program that moves something on screen at this pace:
// a bare widget showing a persistent image of the picture's size, one small
// rectangle of which changes and is repainted at every tick of a precise timer.
class FloorWidget final : public QWidget {
 public:
  FloorWidget() : image_(kImageSize, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kImageSize);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  }

  // Returns the CPU seconds of the process from the first tick to the last.
  double Run() {
    ticks_ = 0;
    timer_.start();
    loop_.exec();
    return cpuAtLast_ - cpuAtFirst_;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
  }

 private:
  static double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

  void Tick() {
    if (ticks_ == 0) cpuAtFirst_ = CpuSeconds();
    const QRect mark(QPoint((ticks_ % (kImageSize.width() / kMarkSize.width())) * kMarkSize.width(), 200), kMarkSize);
    QPainter painter(&image_);
    painter.fillRect(lastMark_, Qt::white);
    painter.fillRect(mark, Qt::red);
    update(lastMark_.united(mark));
    lastMark_ = mark;
    if (++ticks_ < kTicks) return;
    timer_.stop();
    cpuAtLast_ = CpuSeconds();
    loop_.quit();
  }

  QImage image_;
  QTimer timer_;
  QEventLoop loop_;
  QRect lastMark_;
  int ticks_ = 0;
  double cpuAtFirst_ = 0;
  double cpuAtLast_ = 0;
};

void BM_FloorWidget(benchmark::State& state) {
  FloorWidget widget;
  widget.show();
  for (auto _ : state) state.counters["cpu_s"] = widget.Run();
}
BENCHMARK(BM_FloorWidget)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace trajectoire::bench
