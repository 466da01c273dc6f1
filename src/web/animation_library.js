// What the animation's export asks of the page, called from page_animation.cpp.
mergeInto(LibraryManager.library, {
  page_animation_progress: function (stepsDone, stepCount) {
    if (Module.onAnimationProgress) Module.onAnimationProgress(stepsDone, stepCount);
  },
});
