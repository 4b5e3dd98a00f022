// ---------------------
// Main function definition
// ---------------------
public class FullAppli {
   public static void main (String[] argv) {

   Full mFull = new Full();
   }
}