/*
 * Holds the script the read-aloud feature runs in the book page. The script installs
 * window.vivodeReadAloud, and any later run in the same page returns at once. read(section,
 * fromTop) answers null while the page is loading or shows no section, and answers {shown} when
 * another section is on screen. Otherwise it collects and remembers the section's blocks and
 * returns each block's text with its segmenter piece starts, plus a start place. light(block,
 * begin, end) then marks a span of a remembered block, clear removes the mark, and litText returns
 * the marked text.
 */
#include "speech/ui/page_script.h"

// The script is built on the first call and kept in a function-local static, so every call returns
// a reference to the same string, which lives until the program ends.
const QString& ReadAloudPageScript()
{
    // Offsets exchanged with the page are JavaScript string indexes, so they count UTF-16 code
    // units as TextSpan does. Blocks are leaf elements of the BLOCKS list that have layout boxes
    // and some non-blank text. Without Intl.Segmenter, each block comes back as one piece starting
    // at 0. The start place is [block, offset]. When fromTop is set, it comes from a non-collapsed
    // selection's start or else from the line at the view's top, and [blocks.length, 0] means no
    // block reaches the view. When fromTop is not set, it is [0, 0].
    static const QString script = QStringLiteral(R"JS((function () {
  'use strict';
  if (window.vivodeReadAloud) { return; }

  // A block is a heading, paragraph or cell whose text is read as one; a block holding blocks is read through them.
  var BLOCKS = 'h1,h2,h3,h4,h5,h6,p,li,dt,dd,th,td,caption,blockquote,pre';
  var LAYER = 'vivodeReadAloudLight';
  var state = { section: null, blocks: [], lit: null };

  var segmenter = null;
  try {
    segmenter = new Intl.Segmenter(document.documentElement.lang || 'en', { granularity: 'sentence' });
  } catch (e) { segmenter = null; }

  function shownSection() {
    var all = document.querySelectorAll('[id=sections]');
    for (var i = 0; i < all.length; i++) {
      if (window.getComputedStyle(all[i]).display !== 'none') { return { index: i, element: all[i] }; }
    }
    return null;
  }

  function blocksOf(section) {
    return Array.prototype.filter.call(section.querySelectorAll(BLOCKS), function (block) {
      return !block.querySelector(BLOCKS) && block.getClientRects().length > 0 && /\S/.test(block.textContent);
    });
  }

  function pieceStarts(text) {
    if (!segmenter) { return [0]; }
    var starts = [];
    for (var piece of segmenter.segment(text)) { starts.push(piece.index); }
    return starts;
  }

  function textNodes(block) {
    var nodes = [];
    var walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) { nodes.push(node); }
    return nodes;
  }

  // The offset in a block's text of a place in the document.
  function offsetIn(block, node, offset) {
    var range = document.createRange();
    range.setStart(block, 0);
    range.setEnd(node, offset);
    return range.toString().length;
  }

  function selectionPlace(blocks) {
    var selection = window.getSelection();
    if (!selection || selection.rangeCount === 0 || selection.isCollapsed) { return null; }
    var range = selection.getRangeAt(0);
    for (var i = 0; i < blocks.length; i++) {
      if (blocks[i].contains(range.startContainer)) {
        return [i, offsetIn(blocks[i], range.startContainer, range.startOffset)];
      }
      if (range.intersectsNode(blocks[i])) { return [i, 0]; }
    }
    return null;
  }

  // The first block with a line at the top of the view, and in it the place where that line begins.
  function topPlace(blocks) {
    for (var i = 0; i < blocks.length; i++) {
      var box = blocks[i].getBoundingClientRect();
      if (box.bottom <= 2) { continue; }
      if (box.top >= 0) { return [i, 0]; }
      var caret = document.caretRangeFromPoint(box.left + 1, 2);
      if (caret && blocks[i].contains(caret.startContainer)) {
        return [i, offsetIn(blocks[i], caret.startContainer, caret.startOffset)];
      }
      return [i, 0];
    }
    return [blocks.length, 0];
  }

  function read(section, fromTop) {
    var shown = shownSection();
    if (!shown || document.readyState !== 'complete') { return null; }
    if (shown.index !== section) { return { shown: shown.index }; }
    clear();
    var blocks = blocksOf(shown.element);
    state.section = shown.element;
    state.blocks = blocks;
    var start = fromTop ? (selectionPlace(blocks) || topPlace(blocks)) : [0, 0];
    return {
      section: shown.index,
      blocks: blocks.map(function (block) {
        var text = block.textContent;
        return [text, pieceStarts(text)];
      }),
      start: start
    };
  }

  // A place in a block's text as a text node and an offset in it.
  function nodeAt(block, offset) {
    var nodes = textNodes(block);
    var at = 0;
    for (var i = 0; i < nodes.length; i++) {
      var length = nodes[i].data.length;
      if (offset <= at + length) { return { node: nodes[i], offset: offset - at }; }
      at += length;
    }
    return null;
  }

  // The rectangles of the lit text, one per piece of a line: the text nodes' own, never an element's box.
  function litRects() {
    var range = state.lit;
    var rects = [];
    var root = range.commonAncestorContainer;
    var nodes = root.nodeType === Node.TEXT_NODE ? [root] : textNodes(root);
    nodes.forEach(function (node) {
      if (!range.intersectsNode(node)) { return; }
      var part = document.createRange();
      part.selectNodeContents(node);
      if (node === range.startContainer) { part.setStart(node, range.startOffset); }
      if (node === range.endContainer) { part.setEnd(node, range.endOffset); }
      Array.prototype.forEach.call(part.getClientRects(), function (r) {
        if (r.width > 0.5 && r.height > 0.5) { rects.push({ left: r.left, top: r.top, right: r.right, bottom: r.bottom }); }
      });
    });
    // Pieces of one line side by side become one box.
    var lines = [];
    rects.forEach(function (r) {
      var last = lines[lines.length - 1];
      if (last && Math.abs(last.top - r.top) < 2 && Math.abs(last.bottom - r.bottom) < 2 && r.left - last.right < 6) {
        last.right = Math.max(last.right, r.right);
        last.left = Math.min(last.left, r.left);
      } else {
        lines.push(r);
      }
    });
    return lines;
  }

  function removeLayer() {
    var layer = document.getElementById(LAYER);
    if (layer) { layer.remove(); }
  }

  function draw() {
    removeLayer();
    if (!state.lit) { return []; }
    var rects = litRects();
    var layer = document.createElement('div');
    layer.id = LAYER;
    layer.setAttribute('aria-hidden', 'true');
    layer.style.cssText = 'position:absolute;left:0;top:0;width:0;height:0;margin:0;padding:0;border:0;' +
      'pointer-events:none;z-index:2147483647;';
    var style = document.createElement('style');
    // Visible on a light page and a dark one: a translucent amber with an outline of its own; the system's
    // highlight colour where the colours are forced (high contrast).
    style.textContent = '#' + LAYER + ' > div { position:absolute; border-radius:3px; pointer-events:none;' +
      ' background:rgba(255,190,0,0.38); box-shadow:0 0 0 2px rgba(205,110,0,0.9); }' +
      '@media (forced-colors: active) { #' + LAYER + ' > div { background:Highlight; opacity:0.45;' +
      ' box-shadow:0 0 0 2px CanvasText; forced-color-adjust:none; } }';
    layer.appendChild(style);
    rects.forEach(function (r) {
      var box = document.createElement('div');
      box.style.left = (r.left + window.scrollX - 2) + 'px';
      box.style.top = (r.top + window.scrollY) + 'px';
      box.style.width = (r.right - r.left + 4) + 'px';
      box.style.height = (r.bottom - r.top) + 'px';
      layer.appendChild(box);
    });
    document.documentElement.appendChild(layer);
    return rects;
  }

  // Scrolls the lit text into the middle band of the view when it is not there. The boxes stay where they are:
  // they are placed in the document, not in the view.
  function keepInSight(rects) {
    if (rects.length === 0) { return; }
    var top = rects[0].top;
    var bottom = rects[rects.length - 1].bottom;
    var height = window.innerHeight;
    if (top < height * 0.08 || bottom > height * 0.92) {
      window.scrollTo({ left: window.scrollX, top: window.scrollY + top - height * 0.3, behavior: 'auto' });
    }
  }

  function light(block, begin, end) {
    state.lit = null;
    var element = state.blocks[block];
    if (!element || !element.isConnected) { removeLayer(); return false; }
    var from = nodeAt(element, begin);
    var to = nodeAt(element, end);
    if (!from || !to) { removeLayer(); return false; }
    var range = document.createRange();
    range.setStart(from.node, from.offset);
    range.setEnd(to.node, to.offset);
    state.lit = range;
    keepInSight(draw());
    return true;
  }

  function clear() {
    state.lit = null;
    removeLayer();
  }

  window.addEventListener('resize', function () { if (state.lit) { draw(); } });
  window.vivodeReadAloud = {
    read: read,
    light: light,
    clear: clear,
    litText: function () { return state.lit ? state.lit.toString() : null; }
  };
})();)JS");
    // light finds the text nodes holding begin and end, builds a Range, and draws one absolutely
    // placed box per line in a layer under documentElement. Each box is widened 2 px on both sides
    // and shifted by the scroll. Pieces on one line within 2 px in height and under 6 px apart
    // merge. If the first top lies above 64 px of an 800 px view, or the last bottom lies below
    // 736 px, the page scrolls so that the top sits at 240 px. A resize redraws the boxes, and a
    // removed block or an unmapped offset makes light return false.
    return script;
}
