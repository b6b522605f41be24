// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/HostPageScript.h"

#include <nlohmann/json.hpp>

namespace vantrel {

namespace {

// Every request returns a Promise at once; the host's JSON answer is parsed here so that object members
// keep their order. Drag regions: a primary single press on an element that itself carries the marker
// moves the window; a double click released where it was pressed toggles maximisation; anything else
// (other buttons, triple clicks, children without the marker) is left to the page.
constexpr std::string_view kScript = R"JS(
(() => {
  'use strict';
  const handler = window.webkit && window.webkit.messageHandlers &&
                  window.webkit.messageHandlers.@HANDLER@;
  const invoke = (op, args) => {
    if (!handler) return Promise.reject(new Error('host unavailable'));
    return handler.postMessage(JSON.stringify({op, args: args === undefined ? {} : args}))
        .then((text) => JSON.parse(text));
  };
  const quietly = (promise) => { promise.catch(() => {}); };
  const listeners = [];
  const host = Object.freeze({
    windowLabel: @LABEL@,
    invoke,
    closeWindow: () => invoke('closeWindow'),
    minimizeWindow: () => invoke('minimizeWindow'),
    setLogicalSize: (width, height) => invoke('setLogicalSize', {width, height}),
    sendEvent: (event) => invoke('event', event),
    onMessage: (listener) => { if (typeof listener === 'function') listeners.push(listener); },
    deliver: (text) => {
      let message;
      try { message = JSON.parse(text); } catch (error) { return; }
      for (const listener of listeners) {
        try { listener(message); } catch (error) { console.error(error); }
      }
    },
  });
  Object.defineProperty(window, 'vantrelHost', {value: host, enumerable: false, writable: false,
                                                configurable: false});

  const onDragRegion = (event) => event.target instanceof Element &&
                                  event.target.hasAttribute('@DRAG@');
  let doublePress = null;
  window.addEventListener('mousedown', (event) => {
    doublePress = null;
    if (event.button !== 0 || !onDragRegion(event)) return;
    if (event.detail === 1) {
      event.preventDefault();
      quietly(invoke('startWindowDrag'));
    } else if (event.detail === 2) {
      doublePress = {x: event.screenX, y: event.screenY};
    }
  }, true);
  window.addEventListener('mouseup', (event) => {
    const press = doublePress;
    doublePress = null;
    if (!press || event.button !== 0 || event.detail !== 2 || !onDragRegion(event)) return;
    if (event.screenX === press.x && event.screenY === press.y) quietly(invoke('toggleWindowMaximize'));
  }, true);
})();
)JS";

void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string hostPageScript(std::string_view windowLabel) {
    std::string script(kScript);
    replaceAll(script, "@HANDLER@", kHostMessageHandler);
    replaceAll(script, "@DRAG@", kDragRegionAttribute);
    replaceAll(script, "@LABEL@", nlohmann::json(std::string(windowLabel)).dump());
    return script;
}

}  // namespace vantrel
