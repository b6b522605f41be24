// Stand-in for the renderer: reports the action each click carries. Behaviour belongs to the interface
// model on the host side, never to this page.
const actionOf = (target) => (target instanceof Element ? target.closest('[data-action]') : null);

document.addEventListener('click', (event) => {
  const element = actionOf(event.target);
  if (element) console.log('action', element.dataset.action, element.dataset.value ?? '');
});
