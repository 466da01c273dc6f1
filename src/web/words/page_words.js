// The page's texts in its reader's language, read before the program starts.
// The language is the first of the browser's languages that the translations
// have, English (the sources' own) where none is; numbers are then written
// with that language's decimal separator, as the desktop writes them for its
// locale. kPageTranslations comes first, made by the build from translations/.

// Which plural form a count takes, as the translation tools number them.
var kPluralForm = {
  en: function (n) { return n === 1 ? 0 : 1; },
  fr: function (n) { return n <= 1 ? 0 : 1; },
};
var kDecimalSeparator = { fr: ',' };

// "fr-CA" is taken as "fr-ca", then "fr", as the desktop takes a locale's languages.
function ChoosePageLanguage(languages) {
  for (var i = 0; i < languages.length; ++i) {
    var tag = String(languages[i]).toLowerCase().replace(/_/g, '-');
    if (Object.prototype.hasOwnProperty.call(kPageTranslations, tag)) return tag;
    var primary = tag.split('-')[0];
    if (Object.prototype.hasOwnProperty.call(kPageTranslations, primary)) return primary;
  }
  return 'en';
}

var pageLanguage = ChoosePageLanguage(
    (typeof navigator === 'object' && (navigator.languages && navigator.languages.length ? navigator.languages
                                                                                       : [navigator.language])) || []);

// `source` of `context` in the page's language, as the desktop's translate
// gives it: with `n`, the plural form for n and its "%n" written. The
// translation tools read the calls in this folder's and page.js's sources.
function qsTranslate(context, source, disambiguation, n) {
  var table = kPageTranslations[pageLanguage] || {};
  var key = context + '\u0004' + source + (disambiguation ? '\u0004' + disambiguation : '');
  var found = Object.prototype.hasOwnProperty.call(table, key) ? table[key] : null;
  var text = source;
  var counted = typeof n === 'number' && n >= 0;
  if (Array.isArray(found)) {
    var rule = kPluralForm[pageLanguage] || kPluralForm.en;
    text = counted ? found[Math.min(rule(n), found.length - 1)] : found[found.length - 1];
  } else if (typeof found === 'string') {
    text = found;
  }
  return counted ? text.replace(/%n/g, String(n)) : text;
}

// "%1", "%2"... written with `values`, in one pass, as the program's own wording does.
function pageArg(pattern) {
  var values = Array.prototype.slice.call(arguments, 1);
  return pattern.replace(/%([1-9])/g, function (marker, digit) {
    var index = Number(digit) - 1;
    return index < values.length ? String(values[index]) : marker;
  });
}

Module.language = pageLanguage;
Module.decimalSeparator = kDecimalSeparator[pageLanguage] || '.';
Module.translate = qsTranslate;
Module.arg = pageArg;

// The two sentences shell.html says before this file loads, marked here for
// the translation tools, which do not read HTML: shell.html must keep them
// exactly as they stand here, and WordPage says them again in the page's language.
var kShellSentences = [
  QT_TRANSLATE_NOOP('Page', 'This browser cannot run this page: it has no WebAssembly, or WebAssembly is switched off. ' +
                    'Open it in a current Chrome, Edge, Firefox or Safari.'),
  QT_TRANSLATE_NOOP('Page', 'The program could not start in this browser: its WebAssembly failed (%1). Reload the ' +
                    'page, or open it in a current Chrome, Edge, Firefox or Safari.'),
];
function QT_TRANSLATE_NOOP(context, source) { return source; }

// The page's own texts in shell.html, worded as soon as the page holds them.
function WordPage() {
  var byId = function (id) { return document.getElementById(id); };
  document.documentElement.lang = pageLanguage;
  byId('picture').setAttribute('aria-label', qsTranslate('trajectoire::MainWindow', 'Picture of the throw'));
  byId('clock').setAttribute('aria-description', qsTranslate('trajectoire::MainWindow', 'Simulated time'));
  var fullScreen = byId('fullScreen');
  fullScreen.textContent = qsTranslate('Page', 'Full screen');
  fullScreen.title = qsTranslate('Page', 'Full screen (F11)');
  byId('ended').querySelector('p').textContent =
      qsTranslate('Page', 'The program has ended. A page cannot close its own tab: close it, or start the program again.');
  byId('again').textContent = qsTranslate('Page', 'Start again');
  if (Module.failure) Module.fail.apply(null, Module.failure);
}

if (typeof document === 'object' && document.getElementById('picture')) WordPage();
