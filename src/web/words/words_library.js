// The page's texts for the program's C++ (page_words.cpp), from page_words.js's lookup.
mergeInto(LibraryManager.library, {
  page_translate__deps: ['$stringToNewUTF8'],
  page_translate: function (context, source, disambiguation, count) {
    return stringToNewUTF8(Module.translate(UTF8ToString(context), UTF8ToString(source),
                                            disambiguation ? UTF8ToString(disambiguation) : '', count));
  },
  page_decimal_separator__deps: ['$stringToNewUTF8'],
  page_decimal_separator: function () {
    return stringToNewUTF8(Module.decimalSeparator);
  },
});
