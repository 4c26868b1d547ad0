// What the page says of the save, over the canvas: that another copy of the game holds it, with a button that
// starts this one afresh from the newest record, or that storage refuses it. index.html has their looks.

const {dataset} = document.body;

/** The game stands, taking no touches, while another copy holds the save or this one asks whether it may. */
export const standsAside = () => 'save' in dataset;

/** Shows `save`'s state from now on; `finger` and `sound` are let go while the game stands aside. */
export function tellOfSave(save, {finger, sound}) {
  document.querySelector('#elsewhere button').onclick = () => location.reload();
  document.querySelector('#storage button').onclick = () => delete dataset.storage;
  save.watch({
    holding: state => {
      const holding = state === 'holding';
      if (holding) delete dataset.save;
      else dataset.save = state;
      if (!holding) finger.cancel();
      sound.hold(!holding);
    },
    problem: problem => {
      if (problem) dataset.storage = problem;
      else delete dataset.storage;
    },
  });
}
