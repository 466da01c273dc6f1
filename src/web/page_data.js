// The samples as data in the page, as the desktop's data window (T) shows
// them: a table of the rows, three graphs against time, the clipboard, the
// CSV file and a picture of the graphs. The rows, their numbers, the CSV and
// the clipboard's text come from the program (page.cpp, over the core's
// sample data), so that the page shows and writes what the desktop does for
// the same run; this file only lays them out.

// Every text the data view shows, by the context and source text the
// desktop's translations know them by, in one place.
var kDataWords = {
  menu: ['trajectoire::MainWindow', 'Table and graphs of the samples'],
  title: ['trajectoire::DataWindow', 'The samples'],
  table: ['trajectoire::DataWindow', 'Samples, one a simulated second'],
  copy: ['trajectoire::DataWindow', 'Copy'],
  copyTip: ['trajectoire::DataWindow', 'The selected rows, or all of them, with the headings, for a spreadsheet (Ctrl+C)'],
  csv: ['trajectoire::DataWindow', 'Save as CSV'],
  csvTip: ['trajectoire::DataWindow', 'The table as a CSV file (Ctrl+S)'],
  graph: ['trajectoire::DataWindow', 'Save graph'],
  graphTip: ['trajectoire::DataWindow', 'The graphs as a PNG picture (Ctrl+G)'],
  close: ['trajectoire::DataWindow', 'Close'],
  closeTip: ['trajectoire::DataWindow', 'Closes this window (T, Escape)'],
  seenFromTheCart: ['trajectoire::DataWindow', 'seen from the cart'],
  xAxis: ['trajectoire::DataWindow', 'x (units)'],
  heightAxis: ['trajectoire::DataWindow', 'height (units)'],
  velocityAxis: ['trajectoire::DataWindow', 'velocity (units/s)'],
  xTitle: ['trajectoire::DataWindow', 'x against time'],
  xDescription: ['trajectoire::DataWindow', 'The x of the ball and of the reference ball, once a second.'],
  heightTitle: ['trajectoire::DataWindow', 'Height against time'],
  heightDescription: ['trajectoire::DataWindow', 'The height of the ball and of the reference ball, once a second: ' +
                      'the two curves coincide, as both balls are always at the same height.'],
  velocityTitle: ['trajectoire::DataWindow', 'Velocity against time'],
  velocityDescription: ['trajectoire::DataWindow', 'The horizontal and the vertical velocity of the ball, once a second.'],
  csvFailed: ['trajectoire::DataWindow', 'The samples could not be saved to "%1".'],
  graphFailed: ['trajectoire::DataWindow', 'The graphs could not be saved to "%1".'],
  // The page's own: the desktop's clipboard does not refuse.
  copyFailed: ['Page', QT_TRANSLATE_NOOP('Page', 'The browser refused to put the samples on the clipboard.')],
  // The graphs' curves are named by their quantities.
  t: ['ColumnHeadings', 't'],
  ballX: ['ColumnHeadings', 'ball x'],
  ballHeight: ['ColumnHeadings', 'ball height'],
  cartX: ['ColumnHeadings', 'cart x'],
  referenceX: ['ColumnHeadings', 'reference ball x'],
  referenceHeight: ['ColumnHeadings', 'reference ball height'],
  ballVx: ['ColumnHeadings', 'ball vx'],
  ballVy: ['ColumnHeadings', 'ball vy'],
};

// A text of kDataWords in the page's language, "%1" and on replaced by the arguments that follow.
function dataWord(key) {
  var text = qsTranslate(kDataWords[key][0], kDataWords[key][1]);
  var args = Array.prototype.slice.call(arguments, 1);
  return text.replace(/%(\d)/g, function (all, n) { return args[n - 1]; });
}

// The columns' quantities in the order of the core's rows (sample_data/sample_row.h).
var kDataColumns = ['t', 'ballX', 'ballHeight', 'cartX', 'referenceX', 'referenceHeight', 'ballVx', 'ballVy'];
var kDataColumnCount = kDataColumns.length;

// The headings as the desktop words them, from the core: every quantity but the time says when it is seen from the cart.
function dataHeadings(seenFromTheCart) {
  return Module.ccall('page_data_headings', 'string', ['number'], [seenFromTheCart ? 1 : 0]).split('\n').slice(0, -1);
}

// The desktop's graphs: the same curves, colours (Okabe and Ito's, told apart
// by colour-blind eyes) and fixed axes, so that curves grow without the axes moving.
var kDataGraphs = [
  { name: 'x', title: 'xTitle', description: 'xDescription',
    axis: { title: 'xAxis', lowest: 0, highest: 800, interval: 100 },
    curves: [{ column: 1, colour: '#0072b2' }, { column: 4, colour: '#56b4e9', dashed: true, rings: true }] },
  // Both balls are always at the same height: the reference ball's dashes lie on the ball's wide line.
  { name: 'height', title: 'heightTitle', description: 'heightDescription',
    axis: { title: 'heightAxis', lowest: 0, highest: 400, interval: 50 },
    curves: [{ column: 2, colour: '#d55e00', wide: true }, { column: 5, colour: '#e69f00', dashed: true, rings: true }] },
  { name: 'velocity', title: 'velocityTitle', description: 'velocityDescription',
    axis: { title: 'velocityAxis', lowest: -90, highest: 90, interval: 30 },
    curves: [{ column: 6, colour: '#009e73' }, { column: 7, colour: '#cc79a7' }] },
];
// The time axis: 0 to 17 s, labelled every 4 s, a line every second.
var kTimeAxis = { highest: 17, interval: 4 };

// In CSS pixels, as the desktop's at its laid-out size.
var kGraphFont = '13px sans-serif';
var kGraphTitleFont = 'bold 14px sans-serif';
var kGraphLine = 18;
var kLineWidth = 2;
var kMarkRadius = 4.5;
var kWideFactor = 2.5;
var kWideDiscFactor = 2;
var kRingAroundDiscFactor = 1.5;
var kLegendSample = 28;

// The view's share of the window at least, and its least room: a graph across, a few rows down.
var kDataShare = 0.4;
var kDataLeastWidth = 300;
var kDataLeastHeight = 240;

var kGraphFileName = 'Trajectoire-graph.png';
var kDataFileName = 'Trajectoire.csv';

// Where a download goes: a link to the bytes, clicked.
function downloadFile(blob, name) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
}

var svgNamespace = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes, text) {
  var element = document.createElementNS(svgNamespace, name);
  for (var key in attributes) element.setAttribute(key, String(attributes[key]));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Words on lines no wider than `width`, where spaces allow.
function wrapWords(text, width, measure) {
  var lines = [];
  text.split(' ').forEach(function (word) {
    var last = lines.length - 1;
    if (last >= 0 && measure(lines[last] + ' ' + word) <= width) {
      lines[last] += ' ' + word;
    } else {
      lines.push(word);
    }
  });
  return lines;
}

// One graph as SVG, `width` CSS pixels wide, its height as its texts need:
// every text is laid out whole, wrapped where the width is short, and drawn
// with attributes of its own, so that the picture of it ("Save graph") is the
// graph as shown. Returns the SVG and showRows(rows), which draws the curves
// of those rows in it: a new sample changes only them.
function drawGraph(graph, seenFromTheCart, width, measureWith) {
  var measure = function (font) { return function (text) { return measureWith(font, text); }; };
  var labelWidth = measure(kGraphFont);
  var titleWidth = measure(kGraphTitleFont);
  var line = kGraphLine;
  var pad = line / 2;
  var svg = svgElement('svg', { xmlns: svgNamespace, width: width, 'font-family': 'sans-serif', 'font-size': 13 });
  var titleLines = [];
  [dataWord(graph.title)].concat(seenFromTheCart ? [dataWord('seenFromTheCart')] : []).forEach(function (text) {
    titleLines = titleLines.concat(wrapWords(text, width - 2 * pad, titleWidth));
  });
  var y = pad;
  titleLines.forEach(function (text) {
    y += line;
    svg.appendChild(svgElement('text', { x: width / 2, y: y - 4, 'text-anchor': 'middle', 'font-weight': 'bold',
                                         'font-size': 14 }, text));
  });

  // The value axis: its title upwards along it, its labels right-aligned to it.
  var axis = graph.axis;
  var values = [];
  for (var value = axis.lowest; value <= axis.highest; value += axis.interval) values.push(value);
  var widest = Math.max.apply(null, values.map(function (v) { return labelWidth(String(v)); }));
  var left = pad + line + 4 + widest + 6;
  var right = width - pad - labelWidth('16') / 2;
  var top = y + line;
  var plotHeight = Math.max(values.length * 1.6 * line, labelWidth(dataWord(axis.title)) + 2 * line);
  var bottom = top + plotHeight;
  var xOf = function (t) { return left + (right - left) * t / kTimeAxis.highest; };
  var yOf = function (v) { return bottom - (bottom - top) * (v - axis.lowest) / (axis.highest - axis.lowest); };

  var grid = svgElement('g', { stroke: '#d8d8d8', 'stroke-width': 1, fill: 'none' });
  for (var second = 0; second <= kTimeAxis.highest; ++second) {
    var major = second % kTimeAxis.interval === 0;
    grid.appendChild(svgElement('line', { x1: xOf(second), y1: top, x2: xOf(second), y2: bottom,
                                          'stroke-dasharray': major ? 'none' : '3 3' }));
  }
  values.forEach(function (v) { grid.appendChild(svgElement('line', { x1: left, y1: yOf(v), x2: right, y2: yOf(v) })); });
  svg.appendChild(grid);
  svg.appendChild(svgElement('rect', { x: left, y: top, width: right - left, height: plotHeight, fill: 'none',
                                       stroke: '#505050', 'stroke-width': 1 }));
  values.forEach(function (v) {
    svg.appendChild(svgElement('text', { x: left - 6, y: yOf(v) + 4.5, 'text-anchor': 'end' }, String(v)));
  });
  var axisTitleX = pad + line - 5;
  svg.appendChild(svgElement('text', { x: axisTitleX, y: (top + bottom) / 2, 'text-anchor': 'middle',
                                       transform: 'rotate(-90 ' + axisTitleX + ' ' + (top + bottom) / 2 + ')' },
                             dataWord(axis.title)));
  for (var t = 0; t <= kTimeAxis.highest; t += kTimeAxis.interval) {
    svg.appendChild(svgElement('text', { x: xOf(t), y: bottom + line, 'text-anchor': 'middle' }, String(t)));
  }
  y = bottom + 2 * line;
  svg.appendChild(svgElement('text', { x: (left + right) / 2, y: y, 'text-anchor': 'middle' }, dataHeadings(false)[0]));

  // The curves, each sample a mark: filled discs for the ball, rings for the reference ball.
  var underWide = graph.curves.some(function (curve) { return curve.wide; });
  var markOf = function (curve) {
    if (curve.rings) return { radius: (underWide ? kRingAroundDiscFactor : 1) * kMarkRadius, ring: true };
    return { radius: (curve.wide ? kWideDiscFactor : 1) * kMarkRadius, ring: false };
  };
  var drawMark = function (group, curve, cx, cy) {
    var mark = markOf(curve);
    group.appendChild(svgElement('circle', { cx: cx, cy: cy, r: mark.ring ? mark.radius - kLineWidth / 2 : mark.radius,
                                             fill: mark.ring ? 'none' : curve.colour, stroke: curve.colour,
                                             'stroke-width': mark.ring ? kLineWidth : 0 }));
  };
  var lineAttributes = function (curve) {
    return { fill: 'none', stroke: curve.colour, 'stroke-width': (curve.wide ? kWideFactor : 1) * kLineWidth,
             'stroke-dasharray': curve.dashed ? '6 4' : 'none', 'stroke-linejoin': 'round' };
  };
  var curveGroups = graph.curves.map(function (curve) {
    var group = svgElement('g', { class: 'curve' });
    svg.appendChild(group);
    return group;
  });
  // The curve's line first, then a mark a row; rows that only add to those drawn add their marks.
  var drawnRows = 0;
  var showRows = function (rows, onlyAdds) {
    var from = onlyAdds ? Math.min(drawnRows, rows.length) : 0;
    graph.curves.forEach(function (curve, index) {
      var group = curveGroups[index];
      if (from === 0) {
        group.replaceChildren(svgElement('polyline', lineAttributes(curve)));
      }
      var points = rows.map(function (row) { return xOf(row[0]) + ',' + yOf(row[curve.column]); });
      group.firstChild.setAttribute('points', points.join(' '));
      for (var row = from; row < rows.length; ++row) {
        drawMark(group, curve, xOf(rows[row][0]), yOf(rows[row][curve.column]));
      }
    });
    drawnRows = rows.length;
  };

  // The legend below, an entry a curve, on as many lines as the width needs.
  var entries = graph.curves.map(function (curve) {
    var name = dataWord(kDataColumns[curve.column]);
    return { curve: curve, name: name, width: kLegendSample + 6 + labelWidth(name) };
  });
  var legendLines = [[]];
  var lineWidth = 0;
  entries.forEach(function (entry) {
    var current = legendLines[legendLines.length - 1];
    if (current.length > 0 && lineWidth + line + entry.width > width - 2 * pad) {
      legendLines.push([entry]);
      lineWidth = entry.width;
    } else {
      lineWidth += (current.length > 0 ? line : 0) + entry.width;
      current.push(entry);
    }
  });
  legendLines.forEach(function (entriesOfLine) {
    y += 1.5 * line;
    var total = entriesOfLine.reduce(function (sum, entry) { return sum + entry.width; }, 0) +
                line * (entriesOfLine.length - 1);
    var x = (width - total) / 2;
    entriesOfLine.forEach(function (entry) {
      var group = svgElement('g', {});
      var attributes = lineAttributes(entry.curve);
      attributes.x1 = x;
      attributes.x2 = x + kLegendSample;
      attributes.y1 = attributes.y2 = y - 4.5;
      group.appendChild(svgElement('line', attributes));
      drawMark(group, entry.curve, x + kLegendSample / 2, y - 4.5);
      group.appendChild(svgElement('text', { x: x + kLegendSample + 6, y: y }, entry.name));
      svg.appendChild(group);
      x += entry.width + line;
    });
  });
  var height = Math.ceil(y + line);
  svg.setAttribute('height', height);
  svg.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
  return { svg: svg, showRows: showRows };
}

function startDataView(shell) {
  var panel = document.createElement('section');
  panel.id = 'data';
  panel.className = 'hidden';
  panel.setAttribute('aria-labelledby', 'dataTitle');
  var heading = document.createElement('h2');
  heading.id = 'dataTitle';
  heading.textContent = dataWord('title');
  var content = document.createElement('div');
  content.id = 'dataContent';
  var tableBox = document.createElement('div');
  tableBox.id = 'dataTableBox';
  var table = document.createElement('table');
  table.id = 'dataTable';
  table.setAttribute('aria-label', dataWord('table'));
  var headRow = table.createTHead().insertRow();
  var body = table.createTBody();
  tableBox.appendChild(table);
  var graphsBox = document.createElement('div');
  graphsBox.id = 'dataGraphs';
  var graphBoxes = kDataGraphs.map(function (graph) {
    var box = document.createElement('div');
    box.className = 'dataGraph';
    box.id = graph.name + 'Graph';
    box.tabIndex = 0;
    box.setAttribute('role', 'img');
    graphsBox.appendChild(box);
    return box;
  });
  content.append(tableBox, graphsBox);
  var buttons = document.createElement('div');
  buttons.id = 'dataButtons';
  var button = function (id, word, tip, action) {
    var element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = dataWord(word);
    element.title = dataWord(tip);
    element.addEventListener('click', action);
    buttons.appendChild(element);
    return element;
  };
  panel.append(heading, content, buttons);
  document.getElementById('window').after(panel);

  var toggle = document.createElement('button');
  toggle.id = 'dataToggle';
  toggle.type = 'button';
  toggle.textContent = dataWord('menu');
  toggle.title = dataWord('menu') + ' (T)';
  toggle.setAttribute('aria-expanded', 'false');
  toggle.setAttribute('aria-controls', 'data');
  // On the lesson's bar with the other tools, where it covers neither the caption nor the picture.
  var bar = document.getElementById('lessonBar');
  if (bar) {
    bar.appendChild(toggle);
  } else {
    document.getElementById('window').appendChild(toggle);
  }

  var measureContext = document.createElement('canvas').getContext('2d');
  var measured = new Map();
  var measureWith = function (font, text) {
    var key = font + '|' + text;
    if (!measured.has(key)) {
      measureContext.font = font;
      measured.set(key, measureContext.measureText(text).width);
    }
    return measured.get(key);
  };

  var shown = { rows: [], cells: [], seenFromTheCart: null };

  // The rows again, as the program has them; those it kept are not read again.
  function readRows() {
    var kept = Module._page_data_follow();
    var count = Module._page_data_rows();
    var seenFromTheCart = Module._page_data_seen_from_cart() === 1;
    var onlyAdds = seenFromTheCart === shown.seenFromTheCart && kept >= shown.cells.length;
    var first = onlyAdds ? shown.cells.length : 0;
    var values = new Float32Array(HEAPF32.buffer, Module._page_data_values(), count * kDataColumnCount);
    var rows = onlyAdds ? shown.rows.slice() : [];
    for (var row = first; row < count; ++row) {
      rows.push(Array.from(values.subarray(row * kDataColumnCount, (row + 1) * kDataColumnCount)));
    }
    var text = UTF8ToString(Module._page_data_cells(first));
    var added = text === '' ? [] : text.replace(/\n$/, '').split('\n').map(function (line) { return line.split('\t'); });
    return { rows: rows, cells: (onlyAdds ? shown.cells : []).concat(added), seenFromTheCart: seenFromTheCart,
             onlyAdds: onlyAdds };
  }

  function showHeadings(seenFromTheCart) {
    headRow.replaceChildren();
    dataHeadings(seenFromTheCart).forEach(function (text) {
      var cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = text;
      headRow.appendChild(cell);
    });
  }

  function rowElement(cells) {
    var row = document.createElement('tr');
    cells.forEach(function (text) {
      var cell = document.createElement('td');
      cell.textContent = text;
      row.appendChild(cell);
    });
    return row;
  }

  // Each graph's width, kept as its box changes rather than asked for at every
  // sample, which would make the browser lay the page out there and then.
  var graphWidths = graphBoxes.map(function () { return 0; });
  var drawnGraphs = graphBoxes.map(function () { return { width: 0, seenFromTheCart: null, showRows: null }; });
  function measureGraphs() {
    graphBoxes.forEach(function (box, index) { graphWidths[index] = Math.floor(box.clientWidth); });
  }

  // A graph is drawn again at another width or in another frame; a sample only adds to its curves.
  function drawGraphs(onlyAdds) {
    kDataGraphs.forEach(function (graph, index) {
      var box = graphBoxes[index];
      var width = graphWidths[index];
      var drawn = drawnGraphs[index];
      if (width <= 0) return;
      var redrawn = width !== drawn.width || shown.seenFromTheCart !== drawn.seenFromTheCart;
      if (redrawn) {
        var title = [dataWord(graph.title)].concat(shown.seenFromTheCart ? [dataWord('seenFromTheCart')] : []);
        box.setAttribute('aria-label', title.join(', '));
        box.setAttribute('aria-description', dataWord(graph.description));
        var made = drawGraph(graph, shown.seenFromTheCart, width, measureWith);
        made.svg.setAttribute('aria-hidden', 'true');
        box.replaceChildren(made.svg);
        drawnGraphs[index] = { width: width, seenFromTheCart: shown.seenFromTheCart, showRows: made.showRows };
      }
      drawnGraphs[index].showRows(shown.rows, onlyAdds && !redrawn);
    });
  }

  // New rows are added to the table; a new run or another frame shows it afresh.
  function show() {
    var data = readRows();
    var onlyAdds = data.onlyAdds;
    if (!onlyAdds) {
      showHeadings(data.seenFromTheCart);
      body.replaceChildren();
    }
    for (var row = onlyAdds ? shown.cells.length : 0; row < data.cells.length; ++row) {
      body.appendChild(rowElement(data.cells[row]));
    }
    shown = data;
    drawGraphs(onlyAdds);
  }

  function isOpen() { return !panel.classList.contains('hidden'); }

  // The frame keeps the larger share of the window that leaves the data view room for a graph:
  // beside it on a wide screen, below it on one upright.
  function placePanel() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    var frameRatio = kFrameWidth / kFrameHeight;
    var beside = Math.min(width, Math.max(width - height * frameRatio, kDataShare * width, kDataLeastWidth));
    var below = Math.min(height, Math.max(height - width / frameRatio, kDataShare * height, kDataLeastHeight));
    var zoomBeside = Math.min((width - beside) / kFrameWidth, height / kFrameHeight);
    var zoomBelow = Math.min(width / kFrameWidth, (height - below) / kFrameHeight);
    var side = zoomBeside > zoomBelow ? 'beside' : 'below';
    document.body.dataset.data = side;
    document.body.style.setProperty('--data-size', (side === 'beside' ? beside : below) + 'px');
  }

  function setOpen(open) {
    if (open === isOpen() || (open && shell.ended())) return;
    panel.classList.toggle('hidden', !open);
    toggle.setAttribute('aria-expanded', String(open));
    if (open) {
      placePanel();
    } else {
      delete document.body.dataset.data;
    }
    if (!shell.ended()) shell.layOut();
    if (open) {
      measureGraphs();
      show();
      table.focus();
    } else if (panel.contains(document.activeElement)) {
      toggle.focus();
    }
  }

  // The rows a selection in the table touches, or all of them.
  function selectedRows() {
    var selection = document.getSelection();
    if (!selection || selection.isCollapsed) return [0, -1];
    var touched = Array.prototype.filter.call(body.rows, function (row) { return selection.containsNode(row, true); });
    if (touched.length === 0) return [0, -1];
    return [touched[0].sectionRowIndex, touched[touched.length - 1].sectionRowIndex];
  }

  function copyText() {
    var rows = selectedRows();
    return Module.ccall('page_data_tab_separated', 'string', ['number', 'number'], [rows[0], rows[1]]);
  }

  // The browser's clipboard where it lets the page write it, else the copy
  // command, whose event the view fills with the rows.
  var copyingRows = false;
  function copy() {
    var text = copyText();
    var byCommand = function () {
      copyingRows = true;
      var done = false;
      try { done = document.execCommand('copy'); } catch (error) { done = false; }
      copyingRows = false;
      if (!done) shell.say(dataWord('copyFailed'));
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(byCommand);
    } else {
      byCommand();
    }
  }
  document.addEventListener('copy', function (event) {
    if (!copyingRows && !(isOpen() && panel.contains(document.activeElement))) return;
    event.clipboardData.setData('text/plain', copyText());
    event.preventDefault();
  });

  function saveCsv() {
    try {
      var text = Module.ccall('page_data_csv', 'string', [], []);
      downloadFile(new Blob([text], { type: 'text/csv' }), kDataFileName);
    } catch (error) {
      shell.say(dataWord('csvFailed', kDataFileName) + ' ' + error.message);
    }
  }

  // The graphs as laid out, each whole, in one PNG picture at the screen's pixels.
  function saveGraph() {
    // With the browser's reason where it gives one.
    var failed = function (error) {
      shell.say(dataWord('graphFailed', kGraphFileName) + (error && error.message ? ' ' + error.message : ''));
    };
    try {
      var ratio = window.devicePixelRatio || 1;
      var origin = graphsBox.getBoundingClientRect();
      var canvas = document.createElement('canvas');
      canvas.width = Math.ceil(graphsBox.scrollWidth * ratio);
      canvas.height = Math.ceil(graphsBox.scrollHeight * ratio);
      var context = canvas.getContext('2d');
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      var pictures = graphBoxes.map(function (box) {
        var svg = box.querySelector('svg');
        if (!svg) return Promise.resolve();
        var place = svg.getBoundingClientRect();
        var image = new Image();
        var loaded = new Promise(function (resolve, reject) {
          image.onload = function () {
            context.drawImage(image, (place.left - origin.left) * ratio, (place.top - origin.top) * ratio,
                              place.width * ratio, place.height * ratio);
            resolve();
          };
          image.onerror = function () { reject(null); };
        });
        image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(new XMLSerializer().serializeToString(svg));
        return loaded;
      });
      Promise.all(pictures).then(function () {
        canvas.toBlob(function (blob) {
          try {
            if (blob) downloadFile(blob, kGraphFileName); else failed(null);
          } catch (error) {
            failed(error);
          }
        }, 'image/png');
      }).catch(failed);
    } catch (error) {
      failed(error);
    }
  }

  button('dataCopy', 'copy', 'copyTip', copy);
  button('dataCsv', 'csv', 'csvTip', saveCsv);
  button('dataGraph', 'graph', 'graphTip', saveGraph);
  button('dataClose', 'close', 'closeTip', function () { setOpen(false); });
  table.tabIndex = 0;

  toggle.addEventListener('click', function () { setOpen(!isOpen()); });
  var keyOf = function (event) { return event.key.length === 1 ? event.key.toLowerCase() : event.key; };
  // In the view, before the page's own keys: Ctrl+S saves the CSV there, as in the desktop's data window.
  panel.addEventListener('keydown', function (event) {
    var control = event.ctrlKey || event.metaKey;
    var key = keyOf(event);
    if (event.altKey || event.shiftKey) return;
    if (!control && key === 'Escape') setOpen(false);
    else if (control && key === 's') saveCsv();
    else if (control && key === 'g') saveGraph();
    else return;
    event.preventDefault();
  });
  document.addEventListener('keydown', function (event) {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey || keyOf(event) !== 't') return;
    event.preventDefault();
    setOpen(!isOpen());
  });
  window.addEventListener('resize', function () {
    if (!isOpen()) return;
    placePanel();
    shell.layOut();
  });
  if (typeof ResizeObserver === 'function') {
    var resized = new ResizeObserver(function () {
      if (!isOpen()) return;
      measureGraphs();
      drawGraphs();
    });
    graphBoxes.forEach(function (box) { resized.observe(box); });
  }

  Module.dataView = {
    // Closed, the view reads the rows when it opens.
    samplesChanged: function () {
      if (isOpen()) show();
    },
    open: function () { setOpen(true); },
    close: function () { setOpen(false); },
  };
}
