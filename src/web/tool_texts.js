// The lesson tools' and the animation's texts in the page, in one place: the
// desktop's own English sources, each with the context its translation has in
// translations/*.ts, so that the page's languages can look them up as they
// stand. "SAVE" and the file's name are the design's own and are never translated.
var kToolTexts = {
  cartView: { context: 'trajectoire::LessonControls', source: 'Seen from the cart' },
  vectors: { context: 'trajectoire::LessonControls', source: 'Velocity arrows' },
  components: { context: 'trajectoire::LessonControls', source: 'Velocity components' },
  deltaV: { context: 'trajectoire::LessonControls', source: 'Change of velocity Δv' },
  pause: { context: 'trajectoire::LessonControls', source: 'Pause' },
  stepOnce: { context: 'trajectoire::LessonControls', source: 'Step one time step' },
  stepSecond: { context: 'trajectoire::LessonControls', source: 'Step one simulated second' },
  exportAnimation: { context: 'trajectoire::MainWindow', source: 'Export the animation to %1' },
  fitToScreen: { context: 'trajectoire::MainWindow', source: 'Fit to the screen' },
  experiment: { context: 'trajectoire::ExperimentPanel', source: 'Experiment' },
  experimentMenu: { context: 'trajectoire::MainWindow', source: 'Experiment: speeds, gravity, braking' },
  exporting: { context: 'trajectoire::AnimationExportProgress', source: 'Playing the throw into %1' },
  cancel: { context: 'trajectoire::AnimationExportProgress', source: 'Cancel' },
  exportFailed: { context: 'trajectoire::AnimationExportProgress', source: 'The animation could not be saved to "%1".' },
};

// A text of the table in the page's language, its %1 filled in.
var toolTexts = {
  translate: function (text) { return qsTranslate(text.context, text.source); },
  get: function (name, argument) {
    var text = toolTexts.translate(kToolTexts[name]);
    return argument === undefined ? text : text.replace('%1', argument);
  },
};

var kAnimationFileName = 'Trajectoire-animation.gif';
