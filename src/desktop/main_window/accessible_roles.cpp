/*
 * Gives accessible roles to three widget classes through one factory that Qt consults for each
 * object. Objects of any other class get nullptr, so Qt's default interfaces serve them.
 */
#include "main_window/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "main_window/caption_frame.h"
#include "main_window/main_window.h"
#include "qt_surface/picture_box.h"

namespace trajectoire {
namespace {

QAccessibleInterface* RoleOf(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<MainWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  if (auto* frame = dynamic_cast<CaptionFrame*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
  if (auto* picture = dynamic_cast<PictureBox*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  // A function-local static runs its initializer only once, so later calls install no second
  // factory.
  static const bool installed = [] {
    QAccessible::installFactory(RoleOf);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace trajectoire
