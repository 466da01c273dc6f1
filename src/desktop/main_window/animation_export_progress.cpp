/*
 * Drives an animation export from the window. Start checks that the file can be written, opens a
 * progress dialog and starts the exporter. The exporter's Progress signal moves the dialog's bar,
 * and its Finished signal reaches Write, which closes the dialog and writes the bytes atomically.
 * The dialog is held through a QPointer because it deletes itself on close, so the slots test it
 * before use.
 */
#include "main_window/animation_export_progress.h"

#include <QLocale>
#include <QProgressDialog>
#include <QWidget>

#include "animation_export/animation_export.h"
#include "file_messages/write_error.h"
#include "main_window/animation_exporter.h"
#include "picture_files/atomic_file.h"
#include "picture_files/output_file.h"

namespace trajectoire {

AnimationExportProgress::AnimationExportProgress(QWidget* window)
    : QObject(window), window_(window), exporter_(new AnimationExporter(this)) {
  // The maximum is set again with each report because the dialog starts with a range of 0 to 0,
  // shown as a busy bar, until the first count arrives.
  connect(exporter_, &AnimationExporter::Progress, this, [this](int done, int count) {
    if (!progress_) return;
    progress_->setMaximum(count);
    progress_->setValue(done);
  });
  connect(exporter_, &AnimationExporter::Finished, this, &AnimationExportProgress::Write);
}

void AnimationExportProgress::Start(int stepsPerSecond, const LessonTools& tools, const ExperimentValues& experiment) {
  if (exporter_->Busy()) return;
  if (const auto reason = CheckCanWrite(kAnimationFileName)) {
    ShowWriteError(window_, tr("The animation could not be saved to \"%1\"."), QLatin1String(kAnimationFileName),
                   *reason);
    return;
  }
  progress_ = new QProgressDialog(tr("Playing the throw into %1").arg(QLatin1String(kAnimationFileName)), tr("Cancel"),
                                  0, 0, window_);
  progress_->setWindowTitle(QStringLiteral("Trajectoire"));
  // Its bar writes the percentage in the locale's digits: Latin ones, as everywhere in the program.
  progress_->setLocale(QLocale::c());
  progress_->setAttribute(Qt::WA_DeleteOnClose);
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  // With auto close and auto reset off, reaching the maximum leaves the dialog as it is; only
  // Write closes it.
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, exporter_, &AnimationExporter::Cancel);
  progress_->show();
  exporter_->Start(stepsPerSecond, tools, experiment);
}

void AnimationExportProgress::Write(const std::optional<std::vector<std::uint8_t>>& bytes) {
  if (progress_) progress_->close();
  if (!bytes) return;
  if (const auto reason = WriteFileAtomically(kAnimationFileName, *bytes)) {
    ShowWriteError(window_, tr("The animation could not be saved to \"%1\"."), QLatin1String(kAnimationFileName),
                   *reason);
  }
}

}  // namespace trajectoire
